#include "BmpWriters.h"

#include "LittleEndian.h"
#include "PackError.h"

namespace tess {

namespace {

constexpr uint32_t FileHeaderSize = 14;
constexpr uint32_t InfoHeaderSize = 40;
constexpr uint32_t BiRgb = 0, BiBitFields = 3;
constexpr uint32_t PixelsPerMetre = 2835;  // 72 dpi

uint32_t RowBytes(int width, int bitsPerPixel) { return (static_cast<uint32_t>(width) * bitsPerPixel + 31) / 32 * 4; }

// The file and info headers; `tableBytes` (masks or palette) follow them before the pixels.
std::vector<uint8_t> Headers(int width, int height, int bitsPerPixel, uint32_t compression, uint32_t tableBytes,
                             uint32_t coloursUsed) {
  if (width <= 0 || height <= 0) throw PackError("An empty picture cannot be stored as a BMP file");
  const uint32_t pixelBytes = RowBytes(width, bitsPerPixel) * static_cast<uint32_t>(height);
  const uint32_t offset = FileHeaderSize + InfoHeaderSize + tableBytes;
  std::vector<uint8_t> out;
  out.reserve(offset + pixelBytes);
  LittleEndianWriter w(out);
  w.Tag("BM");
  w.U32(offset + pixelBytes);
  w.U32(0);  // reserved
  w.U32(offset);
  w.U32(InfoHeaderSize);
  w.U32(static_cast<uint32_t>(width));
  w.U32(static_cast<uint32_t>(height));  // positive: rows bottom-up
  w.U16(1);                              // planes
  w.U16(bitsPerPixel);
  w.U32(compression);
  w.U32(pixelBytes);
  w.U32(PixelsPerMetre);
  w.U32(PixelsPerMetre);
  w.U32(coloursUsed);
  w.U32(0);  // all colours important
  return out;
}

void PadRow(std::vector<uint8_t>& out, size_t rowStart, uint32_t rowBytes) { out.resize(rowStart + rowBytes, 0); }

uint32_t To565(uint32_t pixel) {
  const auto scale = [](uint32_t v, uint32_t max) { return (v * max + 127) / 255; };
  return scale(RedOf(pixel), 31) << 11 | scale(GreenOf(pixel), 63) << 5 | scale(BlueOf(pixel), 31);
}

}  // namespace

std::vector<uint8_t> EncodeBmp16(const Bitmap& image) {
  std::vector<uint8_t> out = Headers(image.Width(), image.Height(), 16, BiBitFields, 12, 0);
  LittleEndianWriter w(out);
  w.U32(0xF800), w.U32(0x07E0), w.U32(0x001F);
  const uint32_t rowBytes = RowBytes(image.Width(), 16);
  for (int y = image.Height() - 1; y >= 0; --y) {
    const size_t rowStart = out.size();
    for (int x = 0; x < image.Width(); ++x) w.U16(To565(image.Row(y)[x]));
    PadRow(out, rowStart, rowBytes);
  }
  return out;
}

std::vector<uint8_t> EncodeBmp8(const IndexedPicture& picture) {
  if (picture.Palette.size() > 256) throw PackError("An 8-bit BMP holds at most 256 colours");
  if (picture.Indices.size() != static_cast<size_t>(picture.Width) * picture.Height)
    throw PackError("An 8-bit picture needs one index for each of its pixels");
  std::vector<uint8_t> out = Headers(picture.Width, picture.Height, 8, BiRgb, 256 * 4, 256);
  LittleEndianWriter w(out);
  for (size_t i = 0; i < 256; ++i) {
    const Rgb c = i < picture.Palette.size() ? picture.Palette[i] : Black;
    w.U8(BlueOf(c)), w.U8(GreenOf(c)), w.U8(RedOf(c)), w.U8(0);
  }
  const uint32_t rowBytes = RowBytes(picture.Width, 8);
  for (int y = picture.Height - 1; y >= 0; --y) {
    const size_t rowStart = out.size();
    const auto row = picture.Indices.begin() + static_cast<ptrdiff_t>(y) * picture.Width;
    out.insert(out.end(), row, row + picture.Width);
    PadRow(out, rowStart, rowBytes);
  }
  return out;
}

std::vector<Rgb> GreyPalette() {
  std::vector<Rgb> palette;
  for (uint32_t i = 0; i < 256; ++i) palette.push_back(i << 16 | i << 8 | i);
  return palette;
}

}  // namespace tess
