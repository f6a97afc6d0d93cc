#pragma once
// The page's canvas as a mirror of the screen picture: after every event the part the game
// changed is copied onto it, the whole picture when it was shown or hidden, and the form's
// colour while it is hidden.
#include "platform/Colour.h"

namespace tess {

class TXP_Form;

class PageScreen {
 public:
  explicit PageScreen(TXP_Form& game) : game_(game) {}
  void ShowChanges();

 private:
  TXP_Form& game_;
  bool pictureShown_ = false, drawn_ = false;
  Rgb colour_ = 0;
};

}  // namespace tess
