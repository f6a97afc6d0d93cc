/*
 * Produces 16-bit and 8-bit BMP files by describing the format, then giving WriteBmp a callback
 * that fills one row at a time. The format's table holds the channel masks for 16 bits and the
 * palette for 8; it is written straight into the format object, so it has to be complete before
 * WriteBmp is called.
 */
#include "BmpWriters.h"

#include <cstring>

#include "LittleEndian.h"
#include "PackError.h"
#include "platform/BmpWriter.h"

namespace tess {

namespace {

constexpr uint32_t PixelsPerMetre = 2835;  // 72 dpi

// Rescales with rounding instead of dropping low bits, so 255 reaches exactly 31 or 63; a red of
// 128 gives (128 * 31 + 127) / 255 = 16.
uint32_t To565(uint32_t pixel) {
  const auto scale = [](uint32_t v, uint32_t max) { return (v * max + 127) / 255; };
  return scale(RedOf(pixel), 31) << 11 | scale(GreenOf(pixel), 63) << 5 | scale(BlueOf(pixel), 31);
}

}  // namespace

std::vector<uint8_t> EncodeBmp16(const Bitmap& image) {
  BmpFormat format{16, BmpCompression::BitFields, {}, 0, PixelsPerMetre};
  LittleEndianWriter masks(format.Table);
  masks.U32(0xF800), masks.U32(0x07E0), masks.U32(0x001F);
  return WriteBmp(image.Width(), image.Height(), format, [&image](int y, uint8_t* row) {
    for (int x = 0; x < image.Width(); ++x, row += 2) {
      const uint32_t v = To565(image.Row(y)[x]);
      row[0] = static_cast<uint8_t>(v);
      row[1] = static_cast<uint8_t>(v >> 8);
    }
  });
}

std::vector<uint8_t> EncodeBmp8(const IndexedPicture& picture) {
  if (picture.Palette.size() > 256) throw PackError("An 8-bit BMP holds at most 256 colours");
  // The row callback below copies by offset without checking, so a short index array would be read
  // past its end.
  if (picture.Indices.size() != static_cast<size_t>(picture.Width) * picture.Height)
    throw PackError("An 8-bit picture needs one index for each of its pixels");
  BmpFormat format{8, BmpCompression::Rgb, {}, 256, PixelsPerMetre};
  LittleEndianWriter palette(format.Table);
  for (size_t i = 0; i < 256; ++i) {
    const Rgb c = i < picture.Palette.size() ? picture.Palette[i] : Black;
    palette.U8(BlueOf(c)), palette.U8(GreenOf(c)), palette.U8(RedOf(c)), palette.U8(0);
  }
  return WriteBmp(picture.Width, picture.Height, format, [&picture](int y, uint8_t* row) {
    const size_t width = static_cast<size_t>(picture.Width);
    std::memcpy(row, picture.Indices.data() + static_cast<size_t>(y) * width, width);
  });
}

std::vector<Rgb> GreyPalette() {
  std::vector<Rgb> palette;
  for (uint32_t i = 0; i < 256; ++i) palette.push_back(i << 16 | i << 8 | i);
  return palette;
}

}  // namespace tess
