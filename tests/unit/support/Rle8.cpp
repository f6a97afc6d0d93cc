/*
 * Builds an RLE8 BMP in memory. The rows are turned into run codes first, bottom row first as BMP
 * stores them, because the headers need the codes' total size. Headers, colour table and codes
 * then follow in file order.
 */
#include "support/Rle8.h"

#include <cstddef>

namespace tess::test {

namespace {

void PutLE(std::vector<uint8_t>& out, uint32_t value, int size) {
  for (int i = 0; i < size; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

}  // namespace

std::vector<uint8_t> EncodeRle8(int width, int height, const std::vector<Rgb>& palette,
                                const std::vector<uint8_t>& indices) {
  std::vector<uint8_t> codes;
  for (int y = height - 1; y >= 0; --y) {
    const uint8_t* row = indices.data() + static_cast<size_t>(y) * width;
    for (int x = 0; x < width;) {
      int run = 1;
      while (x + run < width && run < 255 && row[x + run] == row[x]) ++run;
      // A run is a count and an index: 7 7 7 2 becomes 3 7 1 2. The count is one byte, so 300
      // equal pixels become runs of 255 and 45. It is at least 1, since a count of 0 starts an
      // escape code.
      codes.push_back(static_cast<uint8_t>(run));
      codes.push_back(row[x]);
      x += run;
    }
    if (y > 0) codes.insert(codes.end(), {0, 0});  // end of line
  }
  codes.insert(codes.end(), {0, 1});  // end of picture

  // The codes start after both headers and four bytes for each colour: with 2 colours, at 14 + 40
  // + 8 = 62.
  const uint32_t pixelOffset = 14 + 40 + 4 * static_cast<uint32_t>(palette.size());
  std::vector<uint8_t> file = {'B', 'M'};
  PutLE(file, pixelOffset + static_cast<uint32_t>(codes.size()), 4);
  PutLE(file, 0, 4);
  PutLE(file, pixelOffset, 4);
  for (uint32_t field : {40u, static_cast<uint32_t>(width), static_cast<uint32_t>(height)}) PutLE(file, field, 4);
  PutLE(file, 1, 2);  // planes
  PutLE(file, 8, 2);  // bits a pixel
  // The leading 1 marks RLE8 compression; the size of the codes must be given, as it does not
  // follow from width and height.
  for (uint32_t field : {1u, static_cast<uint32_t>(codes.size()), 0u, 0u, static_cast<uint32_t>(palette.size()), 0u})
    PutLE(file, field, 4);
  for (Rgb colour : palette) PutLE(file, colour, 4);
  file.insert(file.end(), codes.begin(), codes.end());
  return file;
}

}  // namespace tess::test
