#pragma once
// The BMP variants only the packer writes, through the game's BMP writer: 16 bits for pictures
// whose slot is too small for 24, and 8 bits for masks, whose stored bytes are the weights.
#include <cstdint>
#include <span>
#include <vector>

#include "Quantiser.h"
#include "platform/Bitmap.h"

namespace tess {

// 16 bits a pixel, BI_BITFIELDS with red 5, green 6 and blue 5 bits, rows bottom-up.
std::vector<uint8_t> EncodeBmp16(const Bitmap& image);
// 8 bits a pixel, BI_RGB, with a 256-entry colour table (the palette padded with black).
std::vector<uint8_t> EncodeBmp8(const IndexedPicture& picture);
// The palette whose entry i is the grey (i, i, i): an 8-bit picture whose indices are weights.
std::vector<Rgb> GreyPalette();

}  // namespace tess
