#pragma once
// A surface as a PNG file of 8-bit RGB, for the front ends without an image library: the deflate
// stream is made of stored blocks, so no compressor is needed. Readers get the same pixels as from
// any other encoder; the file is larger.
#include <cstdint>
#include <vector>

namespace tess {

class Bitmap;

std::vector<uint8_t> EncodePng(const Bitmap& picture);

}  // namespace tess
