#pragma once
// The rules viewer, laid out from what the game's TMes_Form holds. The same widget is shown each
// time, so what the player types into it stays until the program ends.
#include <QDialog>

#include "dialogs/MesForm.h"

namespace tess {

class MesDialog : public QDialog {
 public:
  MesDialog(const TMes_Form& form, QWidget* parent);
};

}  // namespace tess
