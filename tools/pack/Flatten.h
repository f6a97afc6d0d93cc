#pragma once
// Turning rendered art (premultiplied, with coverage) into the opaque pixels a BMP stores.
#include <cstdint>
#include <vector>

#include "ArtImage.h"
#include "platform/Bitmap.h"

namespace tess {

// One premultiplied pixel as it looks drawn over `backdrop`.
Rgb OverBackdrop(uint32_t premultiplied, Rgb backdrop);
// The whole art drawn over a backdrop colour.
Bitmap FlattenOver(const ArtImage& art, Rgb backdrop);
// The art's own colours with the coverage taken out, and `clear` where nothing was drawn. Blended
// through its coverage with (t * (255 - m) + s * m) / 255 this gives the art drawn over t.
Bitmap Unpremultiplied(const ArtImage& art, Rgb clear);
// The coverage 0..255 of every pixel, top row first.
std::vector<uint8_t> Coverage(const ArtImage& art);

}  // namespace tess
