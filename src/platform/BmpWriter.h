#pragma once
// Writing BMP files, for the game's CG export and for every picture the packer stores: a file
// header, an INFO header, an optional table, then the rows bottom-up, each padded to four bytes.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Bmp.h"
#include "platform/Picture.h"

namespace tess {

// The choices a file is written with.
struct BmpFormat {
  int BitDepth = 24;
  BmpCompression Compression = BmpCompression::Rgb;  // BitFields takes its channel masks as the table
  std::vector<uint8_t> Table;                        // channel masks or palette, before the pixels
  uint32_t ColoursUsed = 0;
  uint32_t PixelsPerMetre = 0;  // both resolutions; 0 leaves them unstated
};

// Fills picture row y (0 is the top row) with its width * BitDepth / 8 bytes. The writer asks for
// the rows bottom-up, into one buffer it reuses, and pads each row itself.
using BmpRowFiller = std::function<void(int y, uint8_t* row)>;

std::vector<uint8_t> WriteBmp(int width, int height, const BmpFormat& format, const BmpRowFiller& fillRow);

// The picture as a 24-bit BI_RGB file, its resolution unstated.
std::vector<uint8_t> EncodeBmp24(const Bitmap& image);
// The same file for a BMP read from its bytes, without decoding it into a surface first: a
// 24-bit picture's rows go into it as they are stored.
std::vector<uint8_t> EncodeBmp24(BmpPicture& picture);

}  // namespace tess
