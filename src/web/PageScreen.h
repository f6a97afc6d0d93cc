#pragma once
// The page's canvas as a mirror of the screen picture: after every event the part the game
// changed is copied onto it, the whole picture when it was shown or hidden, and the form's
// colour while it is hidden. The module turns the pixels into the canvas's order itself (a loop
// over them in the page's script took milliseconds, tens the first time). The keys' marker is drawn over the picture as the sim's shot draws
// it, on a copy of the part it covers (the screen itself never holds it).
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Colour.h"
#include "platform/Rect.h"

namespace tess {

class TXP_Form;

class PageScreen {
 public:
  explicit PageScreen(TXP_Form& game) : game_(game) {}
  void ShowChanges();

 private:
  // The screen's `part` onto the canvas, with the marker over it where it stands.
  void Blit(const Rect& part, const std::optional<Rect>& marker);
  TXP_Form& game_;
  bool pictureShown_ = false, drawn_ = false;
  Rgb colour_ = 0;
  std::optional<Rect> marker_;  // the marker the canvas shows
  Bitmap marked_;               // the parts of the screen that had the marker drawn over them
  std::vector<uint32_t> canvasPixels_;  // the part being copied, as the canvas takes its pixels
};

}  // namespace tess
