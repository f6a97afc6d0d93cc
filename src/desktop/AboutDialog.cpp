#include "desktop/AboutDialog.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "desktop/DialogLook.h"

namespace tess {

namespace {

QFrame* WhitePanel(QWidget* parent) {
  auto* panel = new QFrame(parent);
  panel->setGeometry(7, 7, 260, 122);
  // A lowered outer and a raised inner bevel, two pixels each.
  panel->setFrameStyle(QFrame::Box | QFrame::Sunken);
  panel->setLineWidth(2);
  QPalette palette = panel->palette();
  palette.setColor(QPalette::Window, Qt::white);
  panel->setPalette(palette);
  panel->setAutoFillBackground(true);
  return panel;
}

QLabel* PanelLabel(QWidget* panel, const std::string& text, int x, int y, int pixelSize) {
  auto* label = new QLabel(QString::fromStdString(text), panel);
  label->setTextFormat(Qt::PlainText);
  label->setFont(DialogFont("IPAPGothic", pixelSize));
  label->move(x, y);
  label->adjustSize();
  return label;
}

// IPAPGothic spaces 13-pixel lines wider than the dialog's own face does, so at its pitch the
// second contact line, starting 87 pixels down the 122-pixel panel, ends on the panel's lower
// bevel. A slightly closer pitch leaves a margin there.
constexpr int ContactLineHeightPercent = 87;

void SetLineHeight(QLabel* label, int percent) {
  const QString html = label->text().toHtmlEscaped().replace('\n', "<br>");
  label->setTextFormat(Qt::RichText);
  label->setText(QString("<div style=\"line-height:%1%\">%2</div>").arg(percent).arg(html));
}

void SetTextColour(QLabel* label, const QColor& colour) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
}

}  // namespace

AboutDialog::AboutDialog(const TAboutBox& box, const QIcon& icon, QWidget* parent) : QDialog(parent) {
  SetUpDialog(*this, box.Caption, box.ClientWidth, box.ClientHeight);

  QFrame* panel = WhitePanel(this);
  auto* programIcon = new QLabel(panel);
  programIcon->setGeometry(7, 7, 32, 32);
  programIcon->setPixmap(icon.pixmap(32, 32));
  programIcon->setScaledContents(true);

  PanelLabel(panel, box.ProductName, 49, 7, 16);
  SetTextColour(PanelLabel(panel, box.Version, 89, 45, 13), Qt::black);
  SetTextColour(PanelLabel(panel, box.AuthorLine, 63, 68, 13), QColor(0xFF, 0x00, 0xFF));
  QLabel* comments = PanelLabel(panel, box.Comments, 23, 87, 13);
  SetLineHeight(comments, ContactLineHeightPercent);
  comments->setWordWrap(true);
  comments->setFixedWidth(panel->width() - comments->x() - 7);
  comments->adjustSize();

  auto* ok = new QPushButton("OK", this);
  ok->setGeometry(102, 136, 69, 25);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace tess
