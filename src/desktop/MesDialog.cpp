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
  return memo;
}

}  // namespace

MesDialog::MesDialog(const TMes_Form& form, QWidget* parent) : QDialog(parent), form_(form) {
  SetUpDialog(*this, form.Caption, form.ClientWidth, form.ClientHeight);
  memo_ = RulesMemo(form, this);
  auto* ok = new QPushButton("OK", this);
  ok->setGeometry(207, 266, 75, 25);
  connect(ok, &QPushButton::clicked, this, &QDialog::close);
}

void MesDialog::showEvent(QShowEvent* event) {
  if (!filled_) memo_->setPlainText(QString::fromStdString(form_.RulesText));
  filled_ = true;
  QDialog::showEvent(event);
}

}  // namespace tess
