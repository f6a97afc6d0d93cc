#pragma once
#include <string>

#include "platform/Colour.h"

namespace tess {

// The current font and background mode of one canvas. Sizes are points at 96 dpi
// (12 pt = 16 px, 14 pt = 19 px).
struct TextStyle {
  std::string Face = "ＭＳ ゴシック";
  int SizePt = 12;
  Rgb Colour = Black;
  Rgb BackColour = Black;
  bool Opaque = false;  // background filled with BackColour behind each glyph run
  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

}  // namespace tess
