#pragma once
// Windows BMP decoding and encoding. See Bmp.cpp for how the decoder works.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/Picture.h"

namespace tess {

class FileStream;

// Decodes one BMP file that starts at data[0]; bytes after the picture are ignored.
// Throws BitmapError with a sentence that says what is wrong.
Picture DecodeBmp(std::span<const uint8_t> data);

// Decodes one BMP from the stream's current position, reading only as much as the picture needs.
Picture ReadBmp(FileStream& stream);

// A 24-bit bottom-up BI_RGB BMP file of the picture.
std::vector<uint8_t> EncodeBmp24(const Bitmap& image);

}  // namespace tess
