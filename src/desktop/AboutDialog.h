#pragma once
// The version dialog, laid out from what the game's TAboutBox holds.
#include <QDialog>

#include "dialogs/AboutBox.h"

namespace tess {

class AboutDialog : public QDialog {
 public:
  AboutDialog(const TAboutBox& box, const QIcon& icon, QWidget* parent);
};

}  // namespace tess
