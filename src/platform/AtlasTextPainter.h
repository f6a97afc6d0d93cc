#pragma once
// Text drawn from the glyph atlas, pixel for pixel as the Qt text painter draws it, for the front
// ends that have no Qt: each glyph's coverage is blended with the pen as Qt's raster engine blends
// it on a 32-bit surface.
#include <string>
#include <utility>
#include <vector>

#include "platform/TextAtlas.h"

namespace tess {

class Bitmap;

class AtlasTextPainter {
 public:
  explicit AtlasTextPainter(TextAtlas atlas) : atlas_(std::move(atlas)) {}

  // Draws UTF-8 text in the canvas's Font with the top-left corner of its cell at (x, y), as
  // PaintText does. A text, size or face the atlas does not hold throws TextAtlasError.
  void Paint(Bitmap& canvas, int x, int y, const std::string& text) const;

  // The texts of `texts` that the atlas does not hold at every size it holds: those a script
  // changed after the atlas was made would draw. Empty when the atlas has them all.
  std::vector<std::string> Lacking(const std::vector<std::string>& texts) const;

 private:
  TextAtlas atlas_;
};

// The atlas in the file at `path` (host syntax); a file that cannot be read throws
// FileOpenError, a damaged one TextAtlasError.
TextAtlas LoadTextAtlas(const std::string& path);

}  // namespace tess
