#include "desktop/MesDialog.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "desktop/DialogLook.h"

namespace tess {

namespace {

// The memo is as wide as the dialog's outer width less 15; Qt knows the frame only once the
// window manager has shown the dialog, so this takes the client width less the 5-pixel margins.
constexpr int MemoWidth = TMes_Form::ClientWidth - 2 * TMes_Form::MemoLeft;

QPlainTextEdit* RulesMemo(const TMes_Form& form, QWidget* parent) {
  auto* memo = new QPlainTextEdit(parent);
  memo->setGeometry(form.MemoLeft, form.MemoTop, MemoWidth, form.MemoHeight);
  QFont font = DialogFont("IPAGothic", 12);
  font.setFixedPitch(true);
  font.setStyleHint(QFont::TypeWriter);
  memo->setFont(font);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  memo->setPlainText(QString::fromStdString(form.RulesText));
  return memo;
}

}  // namespace

MesDialog::MesDialog(const TMes_Form& form, QWidget* parent) : QDialog(parent) {
  SetUpDialog(*this, form.Caption, form.ClientWidth, form.ClientHeight);
  RulesMemo(form, this);
  auto* ok = new QPushButton("OK", this);
  ok->setGeometry(207, 266, 75, 25);
  connect(ok, &QPushButton::clicked, this, &QDialog::close);
}

}  // namespace tess
