#pragma once
#include <cstdint>
#include <vector>

#include "platform/Bitmap.h"

namespace tess {

struct IndexedPicture {
  int Width = 0, Height = 0;
  std::vector<Rgb> Palette;       // at most 256 colours
  std::vector<uint8_t> Indices;   // one per pixel, top row first
};

// Reduces a picture to at most `maxColours` (2..256) colours by median cut. A picture that has
// no more colours than that keeps every colour exactly.
IndexedPicture QuantiseMedianCut(const Bitmap& image, int maxColours = 256);

}  // namespace tess
