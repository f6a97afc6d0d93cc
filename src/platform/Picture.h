#pragma once
// What one decoded BMP holds: its pixels as a Bitmap for drawing, and its stored form for the
// readers that look at raw bytes (a mask's weights are the stored row bytes, never colours).
#include <cstdint>
#include <vector>

#include "platform/Bitmap.h"

namespace tess {

enum class BmpCompression { Rgb = 0, Rle8 = 1, Rle4 = 2, BitFields = 3, AlphaBitFields = 6 };

struct Picture {
  Bitmap Image;                 // Width x Height, BGRX, top row first
  int BitDepth = 0;             // stored bits per pixel: 1, 4, 8, 16, 24 or 32
  BmpCompression Compression = BmpCompression::Rgb;
  std::vector<Rgb> Palette;     // colour table, 0xRRGGBB
  int RowBytes = 0;             // bytes of one stored row, padding to 4 bytes included
  // Height rows of RowBytes each, top row first, as the pixels are stored uncompressed
  // (RLE pictures are expanded to their index rows: one byte a pixel for RLE8, a nibble for RLE4).
  std::vector<uint8_t> StoredRows;

  int Width() const { return Image.Width(); }
  int Height() const { return Image.Height(); }
  const uint8_t* StoredRow(int y) const { return StoredRows.data() + static_cast<size_t>(y) * RowBytes; }
};

}  // namespace tess
