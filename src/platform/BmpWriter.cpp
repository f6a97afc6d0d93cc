#include "platform/BmpWriter.h"

#include <algorithm>

#include "platform/BmpHeaders.h"
#include "platform/Errors.h"
#include "platform/PixelRows.h"

namespace tess {

namespace {

void Put16(uint8_t* at, uint32_t v) {
  at[0] = static_cast<uint8_t>(v);
  at[1] = static_cast<uint8_t>(v >> 8);
}

void Put32(uint8_t* at, uint64_t v) {
  Put16(at, static_cast<uint32_t>(v));
  Put16(at + 2, static_cast<uint32_t>(v >> 16));
}

}  // namespace

std::vector<uint8_t> WriteBmp(int width, int height, const BmpFormat& format, const BmpRowFiller& fillRow) {
  if (width <= 0 || height <= 0) throw BitmapError("An empty picture cannot be saved as a BMP file");
  const uint64_t rowBytes = (static_cast<uint64_t>(width) * format.BitDepth + 31) / 32 * 4;
  const uint64_t pixelBytes = rowBytes * static_cast<uint64_t>(height);
  const uint64_t offset = BmpFileHeaderSize + BmpInfoHeaderSize + format.Table.size();
  if (offset + pixelBytes > UINT32_MAX) throw BitmapError("The picture is too large to be saved as a BMP file");
  // Only the headers and the table are made at their size, zero-filled, which leaves the reserved
  // words and the fields not set here 0. The rows are appended, so that each of their bytes is
  // written once (a file made at its full size would be zero-filled first): each is made in one
  // small buffer, whose padding the fillers never write and which so stays 0.
  std::vector<uint8_t> out;
  out.reserve(static_cast<size_t>(offset + pixelBytes));
  out.resize(static_cast<size_t>(offset));
  out[0] = 'B';
  out[1] = 'M';
  Put32(&out[2], offset + pixelBytes);
  Put32(&out[10], offset);
  uint8_t* info = &out[BmpFileHeaderSize];
  Put32(info, BmpInfoHeaderSize);
  Put32(info + 4, static_cast<uint32_t>(width));
  Put32(info + 8, static_cast<uint32_t>(height));  // positive: rows bottom-up
  Put16(info + 12, 1);                             // planes
  Put16(info + 14, static_cast<uint32_t>(format.BitDepth));
  Put32(info + 16, static_cast<uint32_t>(format.Compression));
  Put32(info + 20, pixelBytes);
  Put32(info + 24, format.PixelsPerMetre);
  Put32(info + 28, format.PixelsPerMetre);
  Put32(info + 32, format.ColoursUsed);  // and all colours important: 0
  std::copy(format.Table.begin(), format.Table.end(), info + BmpInfoHeaderSize);
  std::vector<uint8_t> row(static_cast<size_t>(rowBytes), 0);
  for (int y = height - 1; y >= 0; --y) {
    fillRow(y, row.data());
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

std::vector<uint8_t> EncodeBmp24(const Bitmap& image) {
  const auto toStoredRow = PixelRows().BgrxToBgr24;
  return WriteBmp(image.Width(), image.Height(), BmpFormat{},
                  [&image, toStoredRow](int y, uint8_t* row) { toStoredRow(image.Row(y), row, image.Width()); });
}

std::vector<uint8_t> EncodeBmp24(BmpPicture& picture) {
  return WriteBmp(picture.Width(), picture.Height(), BmpFormat{},
                  [&picture](int y, uint8_t* row) { picture.RowAsBgr24(y, row); });
}

}  // namespace tess
