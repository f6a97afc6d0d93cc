/*
 * Converts premultiplied art to opaque bitmaps through one shared pixel loop, either blending it
 * over a backdrop or dividing the coverage back out, and extracts the coverage as separate bytes.
 */
#include "Flatten.h"

#include <algorithm>

namespace tess {

namespace {

uint32_t Channel(uint32_t argb, int shift) { return (argb >> shift) & 0xFF; }

Bitmap MapPixels(const ArtImage& art, auto&& colourOf) {
  Bitmap out(art.Width, art.Height);
  for (int y = 0; y < art.Height; ++y)
    for (int x = 0; x < art.Width; ++x) out.Row(y)[x] = PixelOf(colourOf(art.At(x, y)));
  return out;
}

}  // namespace

// The art's colour already includes its alpha, so only the backdrop is weighted: 0x80800000 over
// white leaves 127 uncovered and gives 0xFF7F7F.
Rgb OverBackdrop(uint32_t premultiplied, Rgb backdrop) {
  const uint32_t uncovered = 255 - AlphaOf(premultiplied);
  Rgb out = 0;
  for (int shift : {0, 8, 16}) {
    const uint32_t v = Channel(premultiplied, shift) + (Channel(backdrop, shift) * uncovered + 127) / 255;
    out |= std::min<uint32_t>(v, 255) << shift;
  }
  return out;
}

Bitmap FlattenOver(const ArtImage& art, Rgb backdrop) {
  return MapPixels(art, [backdrop](uint32_t p) { return OverBackdrop(p, backdrop); });
}

Bitmap Unpremultiplied(const ArtImage& art, Rgb clear) {
  return MapPixels(art, [clear](uint32_t p) {
    const uint32_t a = AlphaOf(p);
    // Must come before the division by a below. Adding a / 2 there rounds to nearest: 64 at alpha
    // 128 becomes (16320 + 64) / 128 = 128.
    if (a == 0) return clear;
    Rgb out = 0;
    for (int shift : {0, 8, 16}) out |= std::min<uint32_t>((Channel(p, shift) * 255 + a / 2) / a, 255) << shift;
    return out;
  });
}

std::vector<uint8_t> Coverage(const ArtImage& art) {
  std::vector<uint8_t> out(art.Pixels.size());
  std::transform(art.Pixels.begin(), art.Pixels.end(), out.begin(), [](uint32_t p) { return AlphaOf(p); });
  return out;
}

}  // namespace tess
