// How the BMP decoder works
//
// A BMP file is read in four stages; each checks what it reads before the next stage trusts it.
//  1. File header (14 bytes): the "BM" signature and bfOffBits, where the pixels start. bfSize
//     is not used: writers disagree about it, and the picture's own sizes say what to read.
//  2. Info header: its size says which kind it is (12 core, 40 INFO, 52 V2, 56 V3, 108 V4,
//     124 V5). Width, height, bit depth and compression are checked against each other, against
//     a cap on the picture's size and against the caller's limit (what it can use of a picture),
//     so that nothing is ever allocated from an unchecked number.
//  3. Palette or channel masks: pictures of up to 8 bits a pixel carry a palette (3-byte entries
//     after a core header, 4-byte ones after the others; biClrUsed may shorten it). BITFIELDS
//     pictures carry their masks after an INFO header or inside a V2 or later header; the other
//     16- and 32-bit pictures use the fixed 5-5-5 and 8-8-8 layouts.
//  4. Pixels: before any is used, uncompressed pictures are checked to hold all their rows, and
//     RLE8 and RLE4 codes are expanded into index rows of the uncompressed layout, where the
//     pixels the codes skip are index 0. Then each stored row the caller's rectangle covers is
//     turned into BGRX in one pass straight into the target (the palette is looked up a row at a
//     time, 24-bit rows go through the vector kernel where the processor has one), or its bytes
//     are copied as they are for a caller that wants the stored rows (masks).
//
// Every read of the headers goes through ByteReader, which knows how much is left and throws
// BitmapError naming the offsets instead of reading past the end; the pixels are checked the
// same way against the picture's size before they are read. From a mapped file, BmpPicture reads
// the headers, then only the stored rows and columns it is asked for, straight from the file's
// bytes. The colour-space fields of V4 and V5 headers and any alpha
// channel are ignored: the game draws opaque pixels.
#include "platform/Bmp.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <initializer_list>

#include "platform/BmpHeaders.h"
#include "platform/Errors.h"
#include "platform/PixelRows.h"

namespace tess {

namespace {

constexpr int64_t MaxSide = 16384;
constexpr uint64_t MaxPixels = uint64_t{64} << 20;
constexpr size_t LargestHeaders = BmpFileHeaderSize + 124;

std::string Num(uint64_t n) { return std::to_string(n); }

// "1 byte", "16 bytes": a count with its noun.
std::string Count(uint64_t n, const std::string& noun) { return Num(n) + " " + noun + (n == 1 ? "" : "s"); }

[[noreturn]] void Fail(const std::string& message) { throw BitmapError(message); }

// The two checks every read of the file makes, with the sentences that say what is wrong.
// `ending` says what the end of the bytes is ("file has 69"). The checks are made inline, where
// an RLE picture makes them for every code; the sentences are made out of line, only on failure.
[[noreturn, gnu::cold, gnu::noinline]] void FailStart(uint64_t offset, const std::string& what, const std::string& ending) {
  Fail("BMP " + what + " starts at offset " + Num(offset) + ", past the end (" + ending + ")");
}
[[noreturn, gnu::cold, gnu::noinline]] void FailLength(uint64_t offset, uint64_t n, const std::string& what,
                                                       const std::string& ending) {
  Fail("BMP " + what + " is truncated: need " + Count(n, "byte") + " at offset " + Num(offset) + ", " + ending);
}
inline void CheckStart(uint64_t offset, uint64_t size, const std::string& what, const std::string& ending) {
  if (offset > size) [[unlikely]]
    FailStart(offset, what, ending);
}
inline void CheckLength(uint64_t offset, uint64_t n, uint64_t size, const std::string& what, const std::string& ending) {
  if (n > size - offset) [[unlikely]]
    FailLength(offset, n, what, ending);
}
std::string FileEnding(uint64_t size) { return "file has " + Num(size); }

// Reads little-endian numbers from a span and never past its end.
class ByteReader {
 public:
  // `ending` says in an error what the span's end is; by default it is the file's end.
  explicit ByteReader(std::span<const uint8_t> data, std::string ending = {})
      : data_(data), ending_(ending.empty() ? FileEnding(data.size()) : std::move(ending)) {}

  size_t Offset() const { return offset_; }

  void Seek(uint64_t offset, const std::string& what) {
    CheckStart(offset, data_.size(), what, ending_);
    offset_ = static_cast<size_t>(offset);
  }
  // Makes sure `n` more bytes of `what` are there.
  void Require(uint64_t n, const std::string& what) const { CheckLength(offset_, n, data_.size(), what, ending_); }

  std::span<const uint8_t> Take(uint64_t n, const std::string& what) {
    Require(n, what);
    const auto bytes = data_.subspan(offset_, static_cast<size_t>(n));
    offset_ += bytes.size();
    return bytes;
  }
  uint8_t U8(const std::string& what) { return Take(1, what)[0]; }
  uint16_t U16(const std::string& what) {
    const auto b = Take(2, what);
    return static_cast<uint16_t>(b[0] | b[1] << 8);
  }
  uint32_t U32(const std::string& what) {
    const auto b = Take(4, what);
    return b[0] | b[1] << 8 | b[2] << 16 | static_cast<uint32_t>(b[3]) << 24;
  }
  int32_t I32(const std::string& what) { return static_cast<int32_t>(U32(what)); }

 private:
  std::span<const uint8_t> data_;
  std::string ending_;
  size_t offset_ = 0;
};

using Layout = BmpLayout;

using InfoHeader = BmpInfoHeader;

BmpFileHeader ReadFileHeader(ByteReader& in) {
  in.Require(BmpFileHeaderSize, "file header");
  const uint8_t b = in.U8("signature"), m = in.U8("signature");
  if (b != 'B' || m != 'M') Fail("Not a BMP picture: it does not start with \"BM\"");
  BmpFileHeader h;
  h.FileSize = in.U32("file header");
  in.Take(4, "file header");  // the reserved words
  h.PixelOffset = in.U32("file header");
  return h;
}

bool IsKnownHeaderSize(uint32_t size) {
  return size == 12 || size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

InfoHeader ReadInfoHeader(ByteReader& in) {
  InfoHeader h;
  h.Size = in.U32("info header");
  if (!IsKnownHeaderSize(h.Size))
    Fail("BMP info header of " + Num(h.Size) + " bytes is not a Windows BMP header (12, 40, 52, 56, 108 or 124)");
  in.Require(h.Size - 4, "info header");
  if (h.Size == 12) {
    h.Width = in.U16("core header");
    h.Height = in.U16("core header");
    in.U16("core header");  // planes
    h.BitDepth = in.U16("core header");
    return h;
  }
  h.Width = in.I32("info header");
  h.Height = in.I32("info header");
  in.U16("info header");  // planes
  h.BitDepth = in.U16("info header");
  h.Compression = in.U32("info header");
  h.ImageSize = in.U32("info header");
  in.Take(8, "info header");  // resolution
  h.ColoursUsed = in.U32("info header");
  in.U32("info header");  // colours important
  if (h.Size >= 52)
    for (uint32_t& mask : h.Masks) mask = in.U32("info header");
  in.Take(h.Size - (in.Offset() - BmpFileHeaderSize), "info header");  // alpha mask, colour space
  return h;
}

void CheckDimensions(const InfoHeader& h, const std::optional<PictureLimit>& limit) {
  if (h.Width <= 0) Fail("BMP width " + std::to_string(h.Width) + " is not a positive number of pixels");
  if (h.Height == 0) Fail("BMP height is 0: the picture has no rows");
  const int64_t rows = h.Height < 0 ? -h.Height : h.Height;
  const std::string size = std::to_string(h.Width) + " x " + std::to_string(rows);
  if (h.Width > MaxSide || rows > MaxSide || static_cast<uint64_t>(h.Width * rows) > MaxPixels)
    Fail("BMP picture of " + size + " pixels is too large (at most 16384 pixels a side and 64 megapixels)");
  if (limit && (h.Width > limit->Width || rows > limit->Height))
    Fail("BMP picture of " + size + " pixels is larger than " + limit->Use + " can be (at most " +
         std::to_string(limit->Width) + " x " + std::to_string(limit->Height) + ")");
}

std::string CompressionName(BmpCompression c) {
  switch (c) {
    case BmpCompression::Rgb: return "no compression";
    case BmpCompression::Rle8: return "RLE8 compression";
    case BmpCompression::Rle4: return "RLE4 compression";
    case BmpCompression::BitFields: return "BITFIELDS compression";
    case BmpCompression::AlphaBitFields: return "ALPHABITFIELDS compression";
  }
  return "compression " + Num(static_cast<uint32_t>(c));
}

BmpCompression CheckCompression(const InfoHeader& h) {
  const int d = h.BitDepth;
  const auto depthFits = [&](BmpCompression c) {
    switch (c) {
      case BmpCompression::Rgb: return d == 1 || d == 4 || d == 8 || d == 16 || d == 24 || d == 32;
      case BmpCompression::Rle8: return d == 8;
      case BmpCompression::Rle4: return d == 4;
      case BmpCompression::BitFields:
      case BmpCompression::AlphaBitFields: return d == 16 || d == 32;
    }
    return false;
  };
  if (h.Compression > 6 || h.Compression == 4 || h.Compression == 5)
    Fail("BMP compression " + Num(h.Compression) + " is not supported (only uncompressed, RLE8, RLE4 and bit fields)");
  const auto c = static_cast<BmpCompression>(h.Compression);
  if (!depthFits(c) || (h.Size == 12 && (d == 16 || d == 32)))
    Fail("BMP bit depth " + std::to_string(d) + " is not valid with " + CompressionName(c) +
         (h.Size == 12 ? " in a core header" : ""));
  if (h.Height < 0 && (c == BmpCompression::Rle8 || c == BmpCompression::Rle4))
    Fail("BMP picture is RLE-compressed and top-down (negative height); RLE pictures must be bottom-up");
  return c;
}

std::array<uint32_t, 3> DefaultMasks(int bitDepth) {
  if (bitDepth == 16) return {0x7C00, 0x03E0, 0x001F};
  return {0xFF0000, 0x00FF00, 0x0000FF};
}

Layout ReadLayout(ByteReader& in, const std::optional<PictureLimit>& limit) {
  Layout layout;
  layout.PixelOffset = ReadFileHeader(in).PixelOffset;
  const InfoHeader h = ReadInfoHeader(in);
  CheckDimensions(h, limit);
  layout.Compression = CheckCompression(h);
  layout.Width = static_cast<int>(h.Width);
  layout.Height = static_cast<int>(h.Height < 0 ? -h.Height : h.Height);
  layout.TopDown = h.Height < 0;
  layout.BitDepth = h.BitDepth;
  layout.ImageSize = h.ImageSize;
  layout.RowBytes = static_cast<int>((static_cast<uint64_t>(layout.Width) * h.BitDepth + 31) / 32 * 4);

  const bool bitFields =
      layout.Compression == BmpCompression::BitFields || layout.Compression == BmpCompression::AlphaBitFields;
  layout.Masks = bitFields ? h.Masks : DefaultMasks(h.BitDepth);
  if (bitFields && h.Size == BmpInfoHeaderSize) {
    for (uint32_t& mask : layout.Masks) mask = in.U32("mask table");
    if (layout.Compression == BmpCompression::AlphaBitFields) in.U32("mask table");
  }

  layout.PaletteOffset = in.Offset();
  if (h.BitDepth <= 8) {
    const uint32_t full = 1u << h.BitDepth;
    layout.PaletteEntries = h.ColoursUsed == 0 ? full : std::min(h.ColoursUsed, full);
    layout.PaletteEntrySize = h.Size == 12 ? 3 : 4;
  }
  if (layout.PixelOffset < layout.PaletteOffset)
    Fail("BMP pixel data offset " + Num(layout.PixelOffset) + " lies inside the headers, which end at offset " +
         Num(layout.PaletteOffset));
  return layout;
}

// What can be wrong with where an RLE code puts its pixels, in words; made only on failure.
[[noreturn, gnu::cold, gnu::noinline]] void FailRun(const Layout& layout, int64_t x, int64_t y, int64_t count) {
  if (y >= layout.Height)
    Fail("BMP RLE pixels at row " + Num(y) + " from the bottom lie above the top of the picture (height " +
         Num(layout.Height) + ")");
  Fail("BMP RLE run of " + Count(count, "pixel") + " at column " + Num(x) + " runs past the right edge (width " +
       Num(layout.Width) + ")");
}
[[noreturn, gnu::cold, gnu::noinline]] void FailEndOfLine() {
  Fail("BMP RLE end-of-line mark goes past the top of the picture");
}
[[noreturn, gnu::cold, gnu::noinline]] void FailDelta(int64_t dx, int64_t dy, int64_t x, int64_t y) {
  Fail("BMP RLE delta (" + Num(dx) + ", " + Num(dy) + ") from column " + Num(x) + ", row " + Num(y) +
       " from the bottom leaves the picture");
}
bool DeltaLeaves(const Layout& layout, int64_t dx, int64_t dy, int64_t x, int64_t y) {
  return x + dx > layout.Width || y + dy >= layout.Height;
}

// RLE4 index rows, a nibble at a time, on rows that start out as index 0; y counts rows from the
// bottom, as the codes do.
class Rle4Canvas {
 public:
  Rle4Canvas(const Layout& layout, std::vector<uint8_t>& rows) : layout_(layout), rows_(rows) {
    rows_.assign(static_cast<size_t>(layout.RowBytes) * layout.Height, 0);
  }

  // Makes sure `count` pixels fit from the cursor on.
  void CheckRun(int64_t count) const {
    if (y_ >= layout_.Height || x_ + count > layout_.Width) [[unlikely]]
      FailRun(layout_, x_, y_, count);
  }
  void Put(uint8_t index) {
    uint8_t* row = rows_.data() + static_cast<size_t>(layout_.Height - 1 - y_) * layout_.RowBytes;
    if (x_ % 2 == 0)
      row[x_ / 2] = static_cast<uint8_t>((row[x_ / 2] & 0x0F) | index << 4);
    else
      row[x_ / 2] = static_cast<uint8_t>((row[x_ / 2] & 0xF0) | index);
    ++x_;
  }
  void EndLine() {
    if (y_ >= layout_.Height) FailEndOfLine();
    x_ = 0;
    ++y_;
  }
  void Move(int dx, int dy) {
    if (DeltaLeaves(layout_, dx, dy, x_, y_)) FailDelta(dx, dy, x_, y_);
    x_ += dx;
    y_ += dy;
  }

 private:
  const Layout& layout_;
  std::vector<uint8_t>& rows_;
  int64_t x_ = 0, y_ = 0;
};

// RLE4 codes: a run repeats one byte's two nibbles in turn; after a 0 byte comes 0 end of line, 1
// end of picture, 2 a delta, or a count of literal pixels.
void ExpandRle4(ByteReader& in, const Layout& layout, std::vector<uint8_t>& rows) {
  const std::string what = "RLE pixel data";
  Rle4Canvas canvas(layout, rows);
  for (;;) {
    const uint8_t count = in.U8(what), value = in.U8(what);
    if (count > 0) {
      canvas.CheckRun(count);
      for (int i = 0; i < count; ++i) canvas.Put(i % 2 == 0 ? value >> 4 : value & 0x0F);
    } else if (value == 0) {
      canvas.EndLine();
    } else if (value == 1) {
      return;
    } else if (value == 2) {
      const uint8_t dx = in.U8(what), dy = in.U8(what);
      canvas.Move(dx, dy);
    } else {
      canvas.CheckRun(value);
      const auto literal = in.Take((value + 1) / 2, what);
      for (int i = 0; i < value; ++i) canvas.Put(i % 2 == 0 ? literal[i / 2] >> 4 : literal[i / 2] & 0x0F);
      if (literal.size() % 2 != 0) in.Take(1, what);  // literals are padded to whole 16-bit words
    }
  }
}

// RLE8 codes, as RLE4's with a byte a pixel. They are read straight from the bytes, with one check
// of the room left in the row a code (a row above the top has none), and written as they come:
// the short runs of a dithered picture many at a time through the kernel, longer runs as fills,
// literals as copies. The rows are not cleared first: the pixels a code skips (a delta, the rest
// of a row at its end of line, the rows never reached) are set to index 0 as they are skipped,
// which also clears whatever the kernel left past its pixels. A code cut short is read again
// through `in`, which says where the bytes end.
void ExpandRle8(ByteReader& in, std::span<const uint8_t> data, const Layout& layout, std::vector<uint8_t>& rows) {
  const std::string what = "RLE pixel data";
  const size_t rowBytes = static_cast<size_t>(layout.RowBytes);
  rows.resize(rowBytes * layout.Height);
  const auto rowStart = [&](int64_t y) { return rows.data() + static_cast<size_t>(layout.Height - 1 - y) * rowBytes; };
  const auto clear = [](uint8_t* from, size_t n) { std::memset(from, 0, n); };
  // A code cut short, read again through the reader in its parts, so that the error names the
  // part that is missing and where the bytes end.
  const auto readAgain = [&](size_t from, std::initializer_list<uint64_t> parts) {
    in.Seek(from, what);
    for (uint64_t n : parts) in.Take(n, what);
  };
  const uint8_t* codes = data.data();
  const size_t end = data.size();
  const auto expandShortRuns = PixelRows().ExpandShortRuns8;
  size_t at = in.Offset();
  int64_t x = 0, y = 0, room = layout.Width;
  uint8_t* row = rowStart(0);
  for (;;) {
    size_t used = 0;
    x += expandShortRuns(codes + at, end - at, row + x, static_cast<int>(room - x), &used);
    at += used;
    if (end - at < 2) [[unlikely]]
      readAgain(at, {1, 1});
    const uint8_t count = codes[at], value = codes[at + 1];
    at += 2;
    if (count > 0 || value > 2) {
      const bool literal = count == 0;
      const int64_t n = literal ? value : count;
      if (n > room - x) [[unlikely]]
        FailRun(layout, x, y, n);
      if (!literal) {
        std::memset(row + x, value, static_cast<size_t>(n));
      } else {
        const size_t padded = static_cast<size_t>(n + 1) & ~size_t{1};  // whole 16-bit words
        if (end - at < padded) [[unlikely]]
          readAgain(at, {static_cast<uint64_t>(n), 1});
        std::memcpy(row + x, codes + at, static_cast<size_t>(n));
        at += padded;
      }
      x += n;
    } else if (value == 0) {
      if (y >= layout.Height) FailEndOfLine();
      clear(row + x, rowBytes - static_cast<size_t>(x));
      x = 0;
      ++y;
      room = y < layout.Height ? layout.Width : 0;
      row = y < layout.Height ? rowStart(y) : rows.data();
    } else if (value == 1) {
      if (y >= layout.Height) return;
      clear(row + x, rowBytes - static_cast<size_t>(x));
      clear(rows.data(), static_cast<size_t>(layout.Height - 1 - y) * rowBytes);
      return;
    } else {
      if (end - at < 2) [[unlikely]]
        readAgain(at, {1, 1});
      const int64_t dx = codes[at], dy = codes[at + 1];
      at += 2;
      if (DeltaLeaves(layout, dx, dy, x, y)) FailDelta(dx, dy, x, y);
      if (dy == 0) {
        clear(row + x, static_cast<size_t>(dx));
      } else {
        // The rest of this row, the rows between and the new row up to the new column (rows run
        // top row first, so the new row comes first).
        uint8_t* to = rowStart(y + dy);
        clear(to, static_cast<size_t>(x + dx));
        clear(to + rowBytes, static_cast<size_t>(row - to) - rowBytes);
        clear(row + x, rowBytes - static_cast<size_t>(x));
      }
      x += dx;
      y += dy;
      row = rowStart(y);
    }
  }
}

// Expands RLE8 or RLE4 codes into index rows of the uncompressed layout, where the pixels the
// codes skip are index 0. The codes end at biSizeImage, if the header gives it.
void ExpandRle(std::span<const uint8_t> data, const Layout& layout, std::vector<uint8_t>& rows) {
  const std::string what = "RLE pixel data";
  ByteReader whole(data);
  whole.Seek(layout.PixelOffset, what);
  size_t end = data.size();
  if (layout.ImageSize != 0) {
    whole.Require(layout.ImageSize, what);
    end = static_cast<size_t>(layout.PixelOffset + layout.ImageSize);
  }
  ByteReader in(data.first(end), end == data.size() ? "" : "its biSizeImage ends it at offset " + Num(end));
  in.Seek(layout.PixelOffset, what);
  if (layout.BitDepth == 4)
    ExpandRle4(in, layout, rows);
  else
    ExpandRle8(in, data.first(end), layout, rows);
}

// One colour channel of a 16- or 32-bit pixel, scaled to 0..255 with rounding.
class Channel {
 public:
  explicit Channel(uint32_t mask) : mask_(mask), shift_(mask == 0 ? 0 : std::countr_zero(mask)), max_(mask >> shift_) {}
  uint32_t Of(uint32_t pixel) const {
    if (max_ == 0) return 0;
    const uint64_t v = (pixel & mask_) >> shift_;
    return static_cast<uint32_t>((v * 255 + max_ / 2) / max_);
  }

 private:
  uint32_t mask_;
  int shift_;
  uint64_t max_;
};

// How many bytes from the picture's start the decoder needs at most: the headers, palette and
// pixels. RLE codes without a biSizeImage run as far as `available` lets them.
uint64_t Extent(const Layout& layout, uint64_t available) {
  uint64_t pixelsEnd = available;
  if (!layout.IsRle())
    pixelsEnd = layout.PixelOffset + layout.UncompressedSize();
  else if (layout.ImageSize != 0)
    pixelsEnd = layout.PixelOffset + layout.ImageSize;
  return std::min(available, std::max(layout.PaletteEnd(), pixelsEnd));
}

}  // namespace

BmpPicture::BmpPicture(std::span<const uint8_t> data, BmpBuffers& buffers, std::optional<PictureLimit> limit)
    : data_(data), available_(data.size()), buffers_(buffers) {
  ByteReader headers(data);
  layout_ = ReadLayout(headers, limit);
  Prepare();
}

BmpPicture::BmpPicture(std::span<const uint8_t> file, uint64_t start, BmpBuffers& buffers,
                       std::optional<PictureLimit> limit)
    : data_(file.subspan(static_cast<size_t>(std::min<uint64_t>(start, file.size())))),
      available_(data_.size()),
      buffers_(buffers) {
  ByteReader headers(data_.first(static_cast<size_t>(std::min<uint64_t>(available_, LargestHeaders))),
                     "the stream has " + Num(available_) + " bytes left");
  layout_ = ReadLayout(headers, limit);
  // RLE codes are expanded as far as they may reach, and no further into the file.
  if (layout_.IsRle()) {
    data_ = data_.first(static_cast<size_t>(Extent(layout_, available_)));
    available_ = data_.size();
  }
  Prepare();
}

// Everything that can be wrong with the picture is found here, in the order of the file: the
// palette, then the pixels.
void BmpPicture::Prepare() {
  const std::string ending = FileEnding(available_);
  const std::string paletteName = "palette of " + Count(layout_.PaletteEntries, "colour");
  CheckStart(layout_.PaletteOffset, available_, "palette", ending);
  const uint64_t paletteBytes = layout_.PaletteEntries * layout_.PaletteEntrySize;
  CheckLength(layout_.PaletteOffset, paletteBytes, available_, paletteName, ending);
  colours_.fill(PixelOf(Black));  // indices the palette does not reach
  if (paletteBytes > 0) {
    const auto palette = data_.subspan(static_cast<size_t>(layout_.PaletteOffset), static_cast<size_t>(paletteBytes));
    for (size_t i = 0, k = 0; i < palette.size(); i += layout_.PaletteEntrySize, ++k)
      colours_[k] = PixelOf(palette[i + 2] << 16 | palette[i + 1] << 8 | palette[i]);
  }
  if (layout_.IsRle()) {
    ExpandRle(data_, layout_, buffers_.IndexRows);
    return;
  }
  CheckStart(layout_.PixelOffset, available_, "pixel data", ending);
  CheckLength(layout_.PixelOffset, layout_.UncompressedSize(), available_, "pixel data", ending);
}

// Calls work(y, bytes) for each picture row y from top to bottom - 1 (in the order the rows are
// stored), with the bytes of that row from byte `firstByte`.
template <typename RowWork>
void BmpPicture::ForEachRow(int top, int bottom, size_t firstByte, RowWork work) {
  const size_t rowBytes = static_cast<size_t>(layout_.RowBytes);
  const auto pictureRow = [&](int stored) { return layout_.TopDown ? stored : layout_.Height - 1 - stored; };
  const int first = layout_.TopDown ? top : layout_.Height - bottom;
  const int last = layout_.TopDown ? bottom : layout_.Height - top;  // stored rows first..last - 1
  if (layout_.IsRle()) {
    for (int s = first; s < last; ++s) {
      const int y = pictureRow(s);
      work(y, buffers_.IndexRows.data() + y * rowBytes + firstByte);
    }
    return;
  }
  const uint8_t* pixels = data_.data() + layout_.PixelOffset;
  for (int s = first; s < last; ++s) work(pictureRow(s), pixels + s * rowBytes + firstByte);
}

namespace {

// One colour a byte. Told that the row, the target and the palette never overlap, the compiler
// fetches the next indices while the last colours are still being stored, which a byte pointer
// (allowed to alias anything) would otherwise forbid.
void LookUpIndices(const uint8_t* __restrict in, uint32_t* __restrict out, int n, const uint32_t* __restrict colours) {
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    const uint32_t a = colours[in[i]], b = colours[in[i + 1]], c = colours[in[i + 2]], d = colours[in[i + 3]];
    out[i] = a;
    out[i + 1] = b;
    out[i + 2] = c;
    out[i + 3] = d;
  }
  for (; i < n; ++i) out[i] = colours[in[i]];
}

}  // namespace

// n pixels from column x0 of a stored row whose bytes start at `in` (the byte holding pixel x0).
void BmpPicture::ConvertRow(const uint8_t* in, int x0, int n, uint32_t* out) const {
  const int depth = layout_.BitDepth;
  if (depth == 24) {
    PixelRows().Bgr24ToBgrx(in, out, n);
  } else if (depth == 8) {
    LookUpIndices(in, out, n, colours_.data());
  } else if (depth < 8) {
    const int perByte = 8 / depth;
    const unsigned indexMask = (1u << depth) - 1;
    int k = x0 % perByte;
    for (int i = 0; i < n; ++i) {
      out[i] = colours_[(*in >> (8 - depth * (k + 1))) & indexMask];
      if (++k == perByte) {
        k = 0;
        ++in;
      }
    }
  } else {
    const Channel red(layout_.Masks[0]), green(layout_.Masks[1]), blue(layout_.Masks[2]);
    const int bytes = depth / 8;
    for (int i = 0; i < n; ++i, in += bytes) {
      uint32_t v = in[0] | in[1] << 8;
      if (bytes == 4) v |= in[2] << 16 | static_cast<uint32_t>(in[3]) << 24;
      out[i] = OpaqueByte | red.Of(v) << 16 | green.Of(v) << 8 | blue.Of(v);
    }
  }
}

void BmpPicture::DrawPart(Bitmap& target, int64_t x, int64_t y, const Rect& region) {
  const int64_t left = std::max<int64_t>({region.Left, 0, -x}), top = std::max<int64_t>({region.Top, 0, -y});
  const int64_t right = std::min<int64_t>({region.Right, layout_.Width, target.Width() - x});
  const int64_t bottom = std::min<int64_t>({region.Bottom, layout_.Height, target.Height() - y});
  if (left >= right || top >= bottom) return;
  const int x0 = static_cast<int>(left), n = static_cast<int>(right - left);
  const size_t firstByte = static_cast<size_t>(x0) * layout_.BitDepth / 8;
  ForEachRow(static_cast<int>(top), static_cast<int>(bottom), firstByte,
             [&](int row, const uint8_t* in) { ConvertRow(in, x0, n, target.Row(static_cast<int>(row + y)) + x0 + x); });
  target.MarkChanged({static_cast<int>(left + x), static_cast<int>(top + y), static_cast<int>(right + x),
                      static_cast<int>(bottom + y)});
}

void BmpPicture::ReadHeadersInto(Picture& picture) const {
  picture.PixelWidth = layout_.Width;
  picture.PixelHeight = layout_.Height;
  picture.BitDepth = layout_.BitDepth;
  picture.Compression = layout_.Compression;
  picture.RowBytes = layout_.RowBytes;
  picture.Palette.resize(layout_.PaletteEntries);
  for (size_t i = 0; i < picture.Palette.size(); ++i) picture.Palette[i] = RgbOf(colours_[i]);
}

void BmpPicture::ReadInto(Picture& picture, PictureParts parts) {
  ReadHeadersInto(picture);
  if (parts == PictureParts::Colours) {
    picture.StoredRows.clear();
    picture.Image.Resize(layout_.Width, layout_.Height);
    DrawPart(picture.Image, 0, 0, picture.Image.Bounds());
    return;
  }
  picture.Image.Clear();
  const size_t rowBytes = static_cast<size_t>(layout_.RowBytes);
  picture.StoredRows.resize(layout_.UncompressedSize());
  ForEachRow(0, layout_.Height, 0,
             [&](int row, const uint8_t* in) { std::memcpy(picture.StoredRows.data() + row * rowBytes, in, rowBytes); });
}

void BmpPicture::ReadOnceInto(Picture& picture, PictureParts parts) {
  if (parts != PictureParts::StoredRows || !layout_.IsRle()) return ReadInto(picture, parts);
  ReadHeadersInto(picture);
  picture.Image.Clear();
  picture.StoredRows = std::move(buffers_.IndexRows);
  buffers_.IndexRows.clear();
}

void BmpPicture::RowAsBgr24(int y, uint8_t* out) {
  const int width = layout_.Width;
  ForEachRow(y, y + 1, 0, [&](int, const uint8_t* in) {
    if (layout_.BitDepth == 24) {
      std::memcpy(out, in, static_cast<size_t>(width) * 3);
      return;
    }
    buffers_.Colours.resize(static_cast<size_t>(width));
    ConvertRow(in, 0, width, buffers_.Colours.data());
    PixelRows().BgrxToBgr24(buffers_.Colours.data(), out, width);
  });
}

Picture DecodeBmp(std::span<const uint8_t> data, PictureParts parts, std::optional<PictureLimit> limit) {
  BmpBuffers buffers;
  BmpPicture bmp(data, buffers, limit);
  Picture picture;
  bmp.ReadOnceInto(picture, parts);
  return picture;
}

BmpHeaders ReadBmpHeaders(std::span<const uint8_t> data) {
  ByteReader in(data);
  BmpHeaders headers;
  headers.File = ReadFileHeader(in);
  headers.Info = ReadInfoHeader(in);
  return headers;
}

}  // namespace tess
