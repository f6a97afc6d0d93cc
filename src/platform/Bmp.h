#pragma once
// Windows BMP decoding. See Bmp.cpp for how the decoder works; BmpHeaders.h reads only the
// headers and BmpWriter.h writes files.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/Picture.h"

namespace tess {

// The largest picture a caller can use. A file that declares more is refused at its header,
// before anything is allocated for it: a few bytes of RLE codes can declare any size.
struct PictureLimit {
  int Width, Height;
  const char* Use;  // what the picture is for, as the error names it: "a screen picture"
};

// Decodes one BMP file that starts at data[0]; bytes after the picture are ignored. Only `parts`
// are made: the colours, or the stored rows.
// Throws BitmapError with a sentence that says what is wrong. Without a limit the decoder's own
// cap applies (16384 pixels a side, 64 megapixels).
Picture DecodeBmp(std::span<const uint8_t> data, PictureParts parts, std::optional<PictureLimit> limit = std::nullopt);
inline Picture DecodeBmp(std::span<const uint8_t> data, std::optional<PictureLimit> limit = std::nullopt) {
  return DecodeBmp(data, PictureParts::Colours, limit);
}

// Everything the headers say about where a picture's parts are and how its pixels are stored.
struct BmpLayout {
  int Width = 0, Height = 0;  // Height is positive; TopDown says which way the rows run
  bool TopDown = false;
  int BitDepth = 0;
  BmpCompression Compression = BmpCompression::Rgb;
  std::array<uint32_t, 3> Masks{};  // red, green, blue, for 16- and 32-bit pixels
  uint64_t PaletteOffset = 0;       // where the headers and masks end
  uint64_t PaletteEntrySize = 4;
  uint64_t PaletteEntries = 0;
  uint64_t PixelOffset = 0;
  uint32_t ImageSize = 0;  // biSizeImage: how many bytes RLE codes take; 0 = to the end
  int RowBytes = 0;

  bool IsRle() const { return Compression == BmpCompression::Rle8 || Compression == BmpCompression::Rle4; }
  uint64_t PaletteEnd() const { return PaletteOffset + PaletteEntries * PaletteEntrySize; }
  uint64_t UncompressedSize() const { return static_cast<uint64_t>(RowBytes) * Height; }
};

// Memory that reading one picture after another reuses, so that once it has grown a read
// allocates nothing.
struct BmpBuffers {
  std::vector<uint8_t> IndexRows;  // RLE codes expanded, top row first
  std::vector<uint32_t> Colours;   // one row's colours, on their way to 24-bit bytes
};

// One BMP whose headers and palette are read and checked, and whose pixels are known to be all
// there (compressed pixels are expanded at once), so that every error is raised before anything is
// drawn. Pixels are then read for the part of the picture asked for, and only that part: in a
// mapped file, only the stored rows and columns it covers are touched.
class BmpPicture {
 public:
  BmpPicture(std::span<const uint8_t> data, BmpBuffers& buffers, std::optional<PictureLimit> limit = std::nullopt);
  // The BMP at `start` in a whole file held in memory (a mapped file), of which it reads only what
  // the picture's headers say it takes: errors give the bytes left from `start` to the file's end.
  // The file's bytes and the buffers must outlive the picture.
  BmpPicture(std::span<const uint8_t> file, uint64_t start, BmpBuffers& buffers,
             std::optional<PictureLimit> limit = std::nullopt);

  int Width() const { return layout_.Width; }
  int Height() const { return layout_.Height; }
  const BmpLayout& Layout() const { return layout_; }

  // Writes the colours of `region` (in picture pixels) onto target with the picture's top-left
  // corner at (x, y). Only pixels inside the picture, the region and the target are written.
  void DrawPart(Bitmap& target, int64_t x, int64_t y, const Rect& region);
  // The whole picture: its colours or its stored rows, and what the headers say.
  void ReadInto(Picture& picture, PictureParts parts);
  // As ReadInto, for a picture read only once: an RLE picture's expanded index rows are its stored
  // rows, and are moved out of the buffers rather than copied. Nothing can be read after it.
  void ReadOnceInto(Picture& picture, PictureParts parts);
  // Picture row y (0 is the top row) as Width() * 3 bytes of blue, green and red: a 24-bit
  // picture's stored bytes as they are, any other picture's colours converted.
  void RowAsBgr24(int y, uint8_t* out);

 private:
  void Prepare();
  void ReadHeadersInto(Picture& picture) const;
  template <typename RowWork>
  void ForEachRow(int top, int bottom, size_t firstByte, RowWork work);
  void ConvertRow(const uint8_t* in, int x0, int n, uint32_t* out) const;

  std::span<const uint8_t> data_;  // from the picture's start to the end of what holds it
  uint64_t available_ = 0;         // how many bytes of data_ the checks may count on
  BmpBuffers& buffers_;
  BmpLayout layout_;
  std::array<uint32_t, 256> colours_{};  // the palette as BGRX; black past its end
};

}  // namespace tess
