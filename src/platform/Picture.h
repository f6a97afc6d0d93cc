#pragma once
// What one decoded BMP holds: its pixels as a Bitmap for drawing, or its stored form for the
// readers that look at raw bytes (a mask's weights are the stored row bytes, never colours). A
// read decodes the part its caller uses: the colours, or the stored rows.
#include <cstdint>
#include <vector>

#include "platform/Bitmap.h"

namespace tess {

enum class BmpCompression { Rgb = 0, Rle8 = 1, Rle4 = 2, BitFields = 3, AlphaBitFields = 6 };

enum class PictureParts { Colours, StoredRows };

struct Picture {
  int PixelWidth = 0, PixelHeight = 0;
  Bitmap Image;                 // Width x Height, BGRX, top row first; empty unless the colours were read
  int BitDepth = 0;             // stored bits per pixel: 1, 4, 8, 16, 24 or 32
  BmpCompression Compression = BmpCompression::Rgb;
  std::vector<Rgb> Palette;     // colour table, 0xRRGGBB
  int RowBytes = 0;             // bytes of one stored row, padding to 4 bytes included
  // Unless only the colours were read: Height rows of RowBytes each, top row first, as the pixels
  // are stored uncompressed (RLE pictures are expanded to their index rows: one byte a pixel for
  // RLE8, a nibble for RLE4).
  std::vector<uint8_t> StoredRows;

  int Width() const { return PixelWidth; }
  int Height() const { return PixelHeight; }
  const uint8_t* StoredRow(int y) const { return StoredRows.data() + static_cast<size_t>(y) * RowBytes; }
};

}  // namespace tess
