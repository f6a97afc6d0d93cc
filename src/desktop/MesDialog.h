#pragma once
// The rules viewer, laid out from what the game's TMes_Form holds. The same widget is shown each
// time, so what the player types into it stays until the program ends. The text goes into the memo
// when the viewer is first shown: laying out a large rules file would otherwise hold back the
// game's window.
#include <QDialog>

#include "dialogs/MesForm.h"

class QPlainTextEdit;

namespace tess {

class MesDialog : public QDialog {
 public:
  MesDialog(const TMes_Form& form, QWidget* parent);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  const TMes_Form& form_;
  QPlainTextEdit* memo_;
  bool filled_ = false;
};

}  // namespace tess
