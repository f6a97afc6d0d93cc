#pragma once
// Windows BMP decoding and encoding. See Bmp.cpp for how the decoder works.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/Picture.h"

namespace tess {

class FileStream;

// The largest picture a caller can use. A file that declares more is refused at its header,
// before anything is allocated for it: a few bytes of RLE codes can declare any size.
struct PictureLimit {
  int Width, Height;
  const char* Use;  // what the picture is for, as the error names it: "a screen picture"
};

// Decodes one BMP file that starts at data[0]; bytes after the picture are ignored.
// Throws BitmapError with a sentence that says what is wrong. Without a limit the decoder's own
// cap applies (16384 pixels a side, 64 megapixels).
Picture DecodeBmp(std::span<const uint8_t> data, std::optional<PictureLimit> limit = std::nullopt);

// Decodes one BMP from the stream's current position, reading only as much as the picture needs.
Picture ReadBmp(FileStream& stream, std::optional<PictureLimit> limit = std::nullopt);

// A 24-bit bottom-up BI_RGB BMP file of the picture.
std::vector<uint8_t> EncodeBmp24(const Bitmap& image);

}  // namespace tess
