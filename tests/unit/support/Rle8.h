#pragma once
// An RLE8 BMP file written with runs only (each row's equal neighbours as one run), for the tests
// and benchmarks of the decoder: the game's archive holds no RLE picture of its own size.
#include <cstdint>
#include <vector>

#include "platform/Colour.h"

namespace tess::test {

// indices: width * height palette indices, top row first.
std::vector<uint8_t> EncodeRle8(int width, int height, const std::vector<Rgb>& palette,
                                const std::vector<uint8_t>& indices);

}  // namespace tess::test
