#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tess {

// A rendered piece of art: premultiplied 0xAARRGGBB pixels, top row first, no padding. This is
// the packer's toolkit-free view of what the SVG renderer produced.
struct ArtImage {
  int Width = 0, Height = 0;
  std::vector<uint32_t> Pixels;

  uint32_t At(int x, int y) const { return Pixels[static_cast<size_t>(y) * Width + x]; }
};

constexpr uint8_t AlphaOf(uint32_t argb) { return argb >> 24; }

}  // namespace tess
