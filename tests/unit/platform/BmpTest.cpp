/*
 * Tests the BMP decoder and the 24-bit encoder against files assembled in memory. A BmpRecipe is
 * built into bytes, those go through DecodeBmp or a BmpPicture, and the resulting Picture is
 * compared with pixels worked out by hand. Reads of part of a picture and saves from stored bytes
 * are instead compared with a full decode of the same file. The malformed files run twice, once
 * from memory and once from a mapped temporary file behind a few leading bytes. BmpBuffers passed
 * from one read to the next are shared state, and one test checks that nothing of an earlier
 * picture shows through them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/Bmp.h"
#include "platform/BmpWriter.h"
#include "platform/Errors.h"
#include "platform/MappedFile.h"
#include "support/Rle8.h"
#include "support/TempFolder.h"

namespace tess {
namespace {

using Bytes = std::vector<uint8_t>;

// Appends the low `size` bytes of the value, lowest first, so PutLE(out, 0x102030, 3) adds 30 20
// 10: a colour comes out in the blue, green, red order that BMP stores. A negative int32_t arrives
// as its two's complement, so a height of -2 becomes FE FF FF FF. The size must not exceed 4, the
// width of the value.
void PutLE(Bytes& out, uint32_t value, int size) {
  for (int i = 0; i < size; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// A BMP file put together field by field, so that each fixture states only what it is about.
struct BmpRecipe {
  // Selects the header form in Build: 12 is the core header with 16-bit sizes and 3-byte palette
  // entries, 40 is the INFO header, and anything larger is an INFO header followed by masks and
  // zeros. Unknown sizes are written as asked, which lets the bad cases use 64.
  uint32_t headerSize = 40;
  // A negative height is the BMP sign for rows stored top first, so the same pixel bytes then
  // describe the picture flipped.
  int32_t width = 1, height = 1;
  uint16_t bitDepth = 24;
  uint32_t compression = 0;
  // Zero leaves the length of the pixel data unstated. The RLE recipes keep it so, and their codes
  // must then end by their own end-of-picture code.
  uint32_t imageSize = 0;
  // Written to the header as given and not derived from the palette, so a fixture can make the two
  // disagree. The 1 bpp case has two colours and leaves this at 0, and a bad case claims
  // 0xFFFFFFFF with four entries present. A core header has no such field and drops it.
  uint32_t coloursUsed = 0;
  std::vector<uint32_t> masks{};  // inside a V2 or later header, or after an INFO header
  std::vector<Rgb> palette{};
  Bytes pixels{};                        // as stored
  // Changes only the offset stated in the file header. Build never inserts a gap itself, so a
  // fixture that moves the offset must also put the filler bytes at the front of its pixels.
  std::optional<uint32_t> pixelOffset{};  // by default right after the palette

  // Collects the info header, masks and palette in one buffer first, because the file header in
  // front of them states offsets that depend on their total length. For the 8 bpp recipe that is
  // 40 + 16 bytes, so the pixels start at 14 + 56 = 70. Nothing is checked here: inconsistent
  // fields go into the file as they are.
  Bytes Build() const {
    Bytes header;
    PutLE(header, headerSize, 4);
    if (headerSize == 12) {
      // Four 2-byte fields after the 4-byte size make the 12 bytes of a core header. The 1 is the
      // number of planes, which BMP fixes at one.
      for (uint32_t field : {uint32_t(width), uint32_t(height), 1u, uint32_t(bitDepth)}) PutLE(header, field, 2);
    } else {
      PutLE(header, width, 4);
      PutLE(header, height, 4);
      PutLE(header, 1, 2);
      PutLE(header, bitDepth, 2);
      // The order is compression, image size, two resolutions, colours used and important colours.
      // These six fields bring the header to 40 bytes.
      for (uint32_t field : {compression, imageSize, 0u, 0u, coloursUsed, 0u}) PutLE(header, field, 4);
      // A 52-byte header has room for three masks (40 + 12) and a 56-byte one for four (40 + 16).
      // Masks the recipe does not give are written as 0, so that the later fields keep their
      // places.
      for (size_t i = 0; headerSize > 40 && i < (headerSize >= 56 ? 4u : 3u); ++i)
        PutLE(header, i < masks.size() ? masks[i] : 0, 4);
      // Fills the rest of a V4 or V5 header with zeros. At 40 bytes it changes nothing, and it has
      // to come before the masks that follow an INFO header, which lie outside the declared header
      // size and would otherwise be cut off.
      header.resize(headerSize);
      if (headerSize == 40)
        for (uint32_t mask : masks) PutLE(header, mask, 4);
    }
    for (Rgb colour : palette) {
      // Palette entries are blue, green, red; every header but the core one adds a fourth,
      // reserved byte. Two colours thus take 6 bytes after a core header and 8 after an INFO
      // header.
      PutLE(header, colour, 3);
      if (headerSize != 12) header.push_back(0);
    }
    Bytes file = {'B', 'M'};
    // By now the buffer also holds the palette and any masks after the header, so this is the
    // first byte past all of them.
    const uint32_t offset = 14 + static_cast<uint32_t>(header.size());
    PutLE(file, offset + static_cast<uint32_t>(pixels.size()), 4);
    PutLE(file, 0, 4);
    // Without an explicit offset the field names the true start of the pixels. An override may
    // point anywhere, even into the headers or past the end.
    PutLE(file, pixelOffset.value_or(offset), 4);
    file.insert(file.end(), header.begin(), header.end());
    file.insert(file.end(), pixels.begin(), pixels.end());
    return file;
  }
};

// Stored rows, each padded to a multiple of four bytes.
Bytes Rows(std::initializer_list<Bytes> rows) {
  Bytes out;
  for (const Bytes& row : rows) {
    out.insert(out.end(), row.begin(), row.end());
    // The outer modulo turns a padding of 4 into 0: a 6-byte row gets 2 zeros, a 4-byte row gets
    // none. The output is a multiple of four before each row, so only the length of the row itself
    // counts.
    out.resize(out.size() + (4 - row.size() % 4) % 4, 0);
  }
  return out;
}

// Gives 16 bpp pixels without row padding. Four words are 8 bytes and can serve as a row directly,
// while an odd number of them has to pass through Rows, which takes five words from 10 bytes to
// 12.
Bytes Words16(std::initializer_list<uint16_t> values) {
  Bytes out;
  for (uint16_t v : values) PutLE(out, v, 2);
  return out;
}

// Reads through Pixel, top row first and left to right, the order in which GoodCase lists its
// expected colours, so bottom-up storage is already undone here.
std::vector<Rgb> ColoursOf(const Bitmap& image) {
  std::vector<Rgb> colours;
  for (int y = 0; y < image.Height(); ++y)
    for (int x = 0; x < image.Width(); ++x) colours.push_back(image.Pixel(x, y));
  return colours;
}

// The expected colours carry no opaque bits, so comparing colours alone would not show whether the
// decoder set them. This looks at the raw row values instead.
bool AllOpaque(const Bitmap& image) {
  for (int y = 0; y < image.Height(); ++y)
    for (int x = 0; x < image.Width(); ++x)
      if ((image.Row(y)[x] & OpaqueByte) != OpaqueByte) return false;
  return true;
}

// C0, C1 and C3 have three different bytes each, and so does C2, so a swap of red and blue or a
// wrong index changes the result.
constexpr Rgb C0 = 0x102030, C1 = 0xA0B0C0, C2 = 0x00FF7F, C3 = 0xFEDCBA;

// RLE8, 4 x 3: a run, a delta up and right, a run, end of line, a padded literal, end of picture.
const Bytes Rle8Codes = {0x02, 0x01, 0x00, 0x02, 0x01, 0x01, 0x01, 0x02, 0x00, 0x00,
                         0x00, 0x03, 0x03, 0x02, 0x01, 0x00, 0x00, 0x01};
// RLE4, 6 x 2: an alternating run, end of line, a delta, a padded literal of five nibbles.
const Bytes Rle4Codes = {0x04, 0x12, 0x00, 0x00, 0x00, 0x02, 0x01, 0x00,
                         0x00, 0x05, 0x31, 0x23, 0x10, 0x00, 0x00, 0x01};

// Decodes, top row first, to the indices 3 2 1 0, 0 0 0 2 and 1 1 0 0. The run fills columns 0 and
// 1 of the bottom row, the delta moves from column 2 to column 3 one row up, and the literal of
// three indices starts the top row. Its fourth byte is padding, as literals are padded to an even
// length.
BmpRecipe Rle8Recipe() {
  return {.width = 4, .height = 3, .bitDepth = 8, .compression = 1, .coloursUsed = 4,
          .palette = {C0, C1, C2, C3}, .pixels = Rle8Codes};
}

// Decodes to 0 3 1 2 3 1 over 1 2 1 2 0 0. The run of four alternates the nibbles 1 and 2, the
// delta then skips column 0 of the top row, and the five nibbles of the literal take three bytes
// and one of padding.
BmpRecipe Rle4Recipe() {
  return {.width = 6, .height = 2, .bitDepth = 4, .compression = 2, .coloursUsed = 4,
          .palette = {C0, C1, C2, C3}, .pixels = Rle4Codes};
}

BmpRecipe Indexed8Recipe() {
  // 3 x 2; the bottom row is stored first.
  return {.width = 3, .height = 2, .bitDepth = 8, .coloursUsed = 4, .palette = {C0, C1, C2, C3},
          .pixels = Rows({{3, 0, 1}, {2, 2, 0}})};
}

// The first stored row, 30 20 10 C0 B0 A0, is the bottom one and reads as C0, C1; the top row is
// C2, C3. Six bytes of pixels are padded to eight, which makes the whole file 14 + 40 + 16 = 70
// bytes, the figure that the truncation tests count from.
BmpRecipe Rgb24Recipe() {
  return {.width = 2, .height = 2, .pixels = Rows({{0x30, 0x20, 0x10, 0xC0, 0xB0, 0xA0}, {0x7F, 0xFF, 0x00, 0xBA, 0xDC, 0xFE}})};
}

struct GoodCase {
  const char* name;
  BmpRecipe recipe;
  // Written out by hand as file header + info header + palette or masks + pixels, so that it
  // checks the builder independently.
  size_t fileSize;
  int width, height;
  std::vector<Rgb> pixels;  // top row first
};

std::vector<GoodCase> GoodCases() {
  const std::vector<uint32_t> masks565 = {0xF800, 0x07E0, 0x001F};
  const Bytes pixels565 = Words16({0xF800, 0x0400, 0x001F, 0x0020});
  // Each field is scaled to 0..255. In 0x0400 the green field is 32 of 63, which gives 130 or
  // 0x82, and in 0x0020 it is 1 of 63, which gives 4.
  const std::vector<Rgb> colours565 = {0xFF0000, 0x008200, 0x0000FF, 0x000400};
  // The same two pixels serve several layouts. Uncompressed, the bytes 11 22 33 are blue, green,
  // red and give 0x332211; with a red mask of 0xFF they are red, green, blue and give 0x112233.
  // The fourth byte must not reach the colour in either.
  const Bytes rgba = {0x11, 0x22, 0x33, 0x44, 0xFF, 0x00, 0x00, 0x00};
  const std::vector<uint32_t> rgbaMasks = {0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000};
  // The cases go through the bit depths, then bit fields, header versions and RLE. Some turn on
  // one detail: 0x7C00 under a V5 header is pure red only if the 5-6-5 masks in it are ignored,
  // because the compression is 0. In 5-5-5 the value 0x4210 holds 16 of 31 in each channel, hence
  // 0x84, and 0x8000 is black since its top bit belongs to no channel.
  return {
      {"1 bpp with a two-colour palette",
       {.width = 3, .height = 2, .bitDepth = 1, .palette = {C0, C1}, .pixels = Rows({{0xA0}, {0x60}})},
       14 + 40 + 8 + 8, 3, 2, {C0, C1, C1, C1, C0, C1}},
      {"4 bpp with a palette shortened by biClrUsed",
       {.width = 3, .bitDepth = 4, .coloursUsed = 3, .palette = {C0, C1, C2}, .pixels = Rows({{0x21, 0x00}})},
       14 + 40 + 12 + 4, 3, 1, {C2, C1, C0}},
      {"an index past a short palette is black",
       {.width = 2, .bitDepth = 4, .coloursUsed = 2, .palette = {C0, C1}, .pixels = Rows({{0x13}})},
       14 + 40 + 8 + 4, 2, 1, {C1, Black}},
      {"8 bpp, bottom-up", Indexed8Recipe(), 14 + 40 + 16 + 8, 3, 2, {C2, C2, C0, C3, C0, C1}},
      {"16 bpp uncompressed is 5-5-5 scaled to full range",
       {.width = 5, .bitDepth = 16, .pixels = Rows({Words16({0x7C00, 0x03E0, 0x001F, 0x4210, 0x8000})})},
       14 + 40 + 12, 5, 1, {0xFF0000, 0x00FF00, 0x0000FF, 0x848484, Black}},
      {"16 bpp 5-6-5 bit fields after an INFO header",
       {.width = 4, .bitDepth = 16, .compression = 3, .masks = masks565, .pixels = pixels565},
       14 + 40 + 12 + 8, 4, 1, colours565},
      {"24 bpp, bottom-up", Rgb24Recipe(), 14 + 40 + 16, 2, 2, {0x00FF7F, 0xFEDCBA, 0x102030, 0xA0B0C0}},
      {"24 bpp, top-down",
       [] { BmpRecipe s = Rgb24Recipe(); s.height = -2; return s; }(),
       14 + 40 + 16, 2, 2, {0x102030, 0xA0B0C0, 0x00FF7F, 0xFEDCBA}},
      {"32 bpp uncompressed ignores the fourth byte",
       {.width = 2, .bitDepth = 32, .pixels = rgba}, 14 + 40 + 8, 2, 1, {0x332211, 0x0000FF}},
      {"32 bpp bit fields in another byte order",
       {.width = 2, .bitDepth = 32, .compression = 3, .masks = {0xFF, 0xFF00, 0xFF0000}, .pixels = rgba},
       14 + 40 + 12 + 8, 2, 1, {0x112233, 0xFF0000}},
      {"alpha bit fields with four masks after an INFO header",
       {.width = 2, .bitDepth = 32, .compression = 6, .masks = rgbaMasks, .pixels = rgba},
       14 + 40 + 16 + 8, 2, 1, {0x112233, 0xFF0000}},
      {"core header with a 3-byte palette",
       {.headerSize = 12, .width = 2, .bitDepth = 1, .palette = {C2, C3}, .pixels = Rows({{0x40}})},
       14 + 12 + 6 + 4, 2, 1, {C2, C3}},
      {"core header at 24 bpp",
       {.headerSize = 12, .width = 1, .pixels = Rows({{0x01, 0x02, 0x03}})}, 14 + 12 + 4, 1, 1, {0x030201}},
      {"V2 header with 5-6-5 masks inside",
       {.headerSize = 52, .width = 4, .bitDepth = 16, .compression = 3, .masks = masks565, .pixels = pixels565},
       14 + 52 + 8, 4, 1, colours565},
      {"V3 header with alpha bit fields",
       {.headerSize = 56, .width = 2, .bitDepth = 32, .compression = 6, .masks = rgbaMasks, .pixels = rgba},
       14 + 56 + 8, 2, 1, {0x112233, 0xFF0000}},
      {"V4 header with 5-6-5 masks inside",
       {.headerSize = 108, .width = 4, .bitDepth = 16, .compression = 3, .masks = masks565, .pixels = pixels565},
       14 + 108 + 8, 4, 1, colours565},
      {"V5 header, uncompressed 16 bpp ignores its masks",
       {.headerSize = 124, .width = 1, .bitDepth = 16, .masks = masks565, .pixels = Rows({Words16({0x7C00})})},
       14 + 124 + 4, 1, 1, {0xFF0000}},
      {"V5 header at 24 bpp",
       {.headerSize = 124, .width = 1, .pixels = Rows({{0x01, 0x02, 0x03}})}, 14 + 124 + 4, 1, 1, {0x030201}},
      {"RLE8 with a delta, end of line and a padded literal; skipped pixels are index 0", Rle8Recipe(),
       14 + 40 + 16 + 18, 4, 3, {C3, C2, C1, C0, C0, C0, C0, C2, C1, C1, C0, C0}},
      {"RLE4 with a delta, end of line and a padded literal", Rle4Recipe(), 14 + 40 + 16 + 16, 6, 2,
       {C0, C3, C1, C2, C3, C1, C1, C2, C1, C2, C0, C0}},
  };
}

TEST(BmpDecodeTest, EveryVariantGivesItsPixels) {
  for (const GoodCase& c : GoodCases()) {
    SCOPED_TRACE(c.name);
    const Bytes file = c.recipe.Build();
    // Stops at a fixture whose size is not the one worked out by hand, before its bytes are used
    // to judge the decoder.
    ASSERT_EQ(file.size(), c.fileSize);
    const Picture picture = DecodeBmp(file);
    EXPECT_EQ(picture.Width(), c.width);
    EXPECT_EQ(picture.Height(), c.height);
    EXPECT_EQ(picture.BitDepth, c.recipe.bitDepth);
    EXPECT_EQ(static_cast<uint32_t>(picture.Compression), c.recipe.compression);
    EXPECT_EQ(ColoursOf(picture.Image), c.pixels);
    EXPECT_TRUE(AllOpaque(picture.Image));
    // A second decode of the same bytes asks for the stored rows only, and their total must be one
    // full stride per row.
    const Picture stored = DecodeBmp(file, PictureParts::StoredRows);
    EXPECT_EQ(stored.Width(), c.width);
    EXPECT_EQ(stored.StoredRows.size(), static_cast<size_t>(stored.RowBytes) * stored.Height());
    EXPECT_TRUE(stored.Image.IsEmpty()) << "a read of the stored rows makes no colours";
  }
}

// The file holds the entries as blue, green, red, 0, and they must come back as plain colours. A
// 24 bpp picture without a palette gives an empty one.
TEST(BmpDecodeTest, PaletteIsKeptAsRgb) {
  const Picture picture = DecodeBmp(Indexed8Recipe().Build());
  EXPECT_EQ(picture.Palette, (std::vector<Rgb>{C0, C1, C2, C3}));
  EXPECT_TRUE(DecodeBmp(Rgb24Recipe().Build()).Palette.empty());
}

// The file stores 3 0 1 first, which is the bottom row, so it must come out as row 1. Three
// indices take a 4-byte row, and its padding is part of the result.
TEST(BmpDecodeTest, StoredRowsOfAnIndexedPictureAreItsIndicesTopRowFirst) {
  const Picture picture = DecodeBmp(Indexed8Recipe().Build(), PictureParts::StoredRows);
  EXPECT_EQ(picture.RowBytes, 4);
  EXPECT_EQ(picture.StoredRows, Rows({{2, 2, 0}, {3, 0, 1}}));
  EXPECT_EQ(picture.StoredRow(1)[0], 3);
}

TEST(BmpDecodeTest, StoredRowsOfA24BitPictureAreItsBgrBytesTopRowFirst) {
  const Picture picture = DecodeBmp(Rgb24Recipe().Build(), PictureParts::StoredRows);
  EXPECT_EQ(picture.RowBytes, 8);
  EXPECT_EQ(picture.StoredRows, Rows({{0x7F, 0xFF, 0x00, 0xBA, 0xDC, 0xFE}, {0x30, 0x20, 0x10, 0xC0, 0xB0, 0xA0}}));
  // With the height negated the same bytes already are top row first, so they must come back in
  // file order, without the flip made for the bottom-up picture.
  BmpRecipe topDown = Rgb24Recipe();
  topDown.height = -2;
  EXPECT_EQ(DecodeBmp(topDown.Build(), PictureParts::StoredRows).StoredRows, Rows({{0x30, 0x20, 0x10, 0xC0, 0xB0, 0xA0}, {0x7F, 0xFF, 0x00, 0xBA, 0xDC, 0xFE}}));
}

// RLE4 rows stay packed, two indices to a byte with the left one in the high half: 0 3 1 2 3 1
// becomes 03 12 31, and one zero byte fills the row to four.
TEST(BmpDecodeTest, StoredRowsOfRlePicturesAreTheExpandedIndexRows) {
  const Picture rle8 = DecodeBmp(Rle8Recipe().Build(), PictureParts::StoredRows);
  EXPECT_EQ(rle8.RowBytes, 4);
  EXPECT_EQ(rle8.StoredRows, (Bytes{3, 2, 1, 0, 0, 0, 0, 2, 1, 1, 0, 0}));
  const Picture rle4 = DecodeBmp(Rle4Recipe().Build(), PictureParts::StoredRows);
  EXPECT_EQ(rle4.RowBytes, 4);
  EXPECT_EQ(rle4.StoredRows, (Bytes{0x03, 0x12, 0x31, 0x00, 0x12, 0x12, 0x00, 0x00}));
}

// Index pictures as a dithered picture's codes are: runs mostly one or two pixels long, now and
// then a longer one, on rows narrower and wider than the decoder's vector steps.
TEST(BmpDecodeTest, Rle8PicturesOfShortRunsGiveTheirIndices) {
  std::mt19937 random(25);
  for (int width : {1, 2, 15, 16, 17, 31, 32, 33, 63, 64, 65, 97, 800}) {
    SCOPED_TRACE(width);
    const int height = 5;
    Bytes indices;
    while (indices.size() < static_cast<size_t>(width) * height) {
      const unsigned roll = random() % 100;
      // 80 of 100 rolls give one pixel and 15 give two. The last five, 95 to 99, give 18 to 22
      // pixels, since 95 % 40 + 3 = 18. Runs are laid down without regard to row ends, so the rows
      // differ in how they start and stop.
      indices.insert(indices.end(), roll < 80 ? 1 : roll < 95 ? 2 : 3 + roll % 40, static_cast<uint8_t>(random()));
    }
    // The last run may go past the picture and is cut off here.
    indices.resize(static_cast<size_t>(width) * height);
    const Picture picture =
        DecodeBmp(test::EncodeRle8(width, height, std::vector<Rgb>(256), indices), PictureParts::StoredRows);
    for (int y = 0; y < height; ++y) {
      // Takes the whole stride and not just the width, so that the padding is compared too and has
      // to be zero.
      const Bytes row(picture.StoredRow(y), picture.StoredRow(y) + picture.RowBytes);
      Bytes expected(indices.begin() + y * width, indices.begin() + (y + 1) * width);
      expected.resize(static_cast<size_t>(picture.RowBytes), 0);
      EXPECT_EQ(row, expected) << "row " << y;
    }
  }
}

// The archive reader keeps its buffers from one picture to the next: what the codes skip (the
// rest of a row at its end of line, a delta's way on one row and across rows, the rows never
// reached, the rows' padding) must come out as index 0, not as the last picture's indices.
TEST(BmpDecodeTest, PixelsRle8CodesSkipAreIndexZeroInBuffersThatHeldAnotherPicture) {
  const int width = 38;  // rows of 40 bytes: two of padding
  // Sets all 38 pixels of each row to 0x77 with runs of one pixel. Every row, the top one
  // included, ends with an end of line, so the end of picture is read with the position just above
  // the top row, which the decoder accepts.
  Bytes full;
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < width; ++x) full.insert(full.end(), {1, 0x77});
    full.insert(full.end(), {0, 0});
  }
  full.insert(full.end(), {0, 1});
  Bytes codes;
  for (int x = 0; x < 34; ++x) codes.insert(codes.end(), {1, static_cast<uint8_t>(x + 1)});
  codes.insert(codes.end(), {0, 0});                               // bottom row: 34 pixels, then its end
  codes.insert(codes.end(), {0, 2, 5, 0, 2, 9, 2, 9, 2, 9});       // next row: 5 skipped, six 9s
  codes.insert(codes.end(), {0, 2, 3, 2, 0, 3, 4, 5, 6, 0, 0, 1});  // up two rows to column 14: 4 5 6; the end
  // The four-colour palette of the recipe does not matter here: only stored rows are read, and
  // these keep an index such as 0x77 as it is.
  const auto rle8 = [&](const Bytes& pixels) {
    BmpRecipe recipe = Rle8Recipe();
    recipe.width = width;
    recipe.height = 5;
    recipe.pixels = pixels;
    return recipe.Build();
  };
  BmpBuffers buffers;
  Picture picture;
  const Bytes before = rle8(full), after = rle8(codes);
  // The order matters: this read fills the buffers and the picture with 0x77, and the next one
  // reuses both. Any pixel that the second set of codes skips and the decoder does not clear would
  // still hold 0x77.
  BmpPicture(before, buffers).ReadInto(picture, PictureParts::StoredRows);
  BmpPicture(after, buffers).ReadInto(picture, PictureParts::StoredRows);

  Bytes expected(40 * 5, 0);
  // Rows are expected top first while the codes count from the bottom, so bottom row 0 starts at
  // byte (4 - 0) * 40 = 160.
  const auto at = [&](int x, int yFromBottom) -> uint8_t& { return expected[(4 - yFromBottom) * 40 + x]; };
  for (int x = 0; x < 34; ++x) at(x, 0) = static_cast<uint8_t>(x + 1);
  for (int x = 5; x < 11; ++x) at(x, 1) = 9;
  // Columns 14, 15 and 16 hold 4, 5 and 6. The position was column 11 after the three runs of two
  // 9s, and the delta added 3 columns and 2 rows.
  for (int x = 14; x < 17; ++x) at(x, 3) = static_cast<uint8_t>(x - 10);
  EXPECT_EQ(picture.StoredRows, expected);
  EXPECT_EQ(picture.StoredRows, DecodeBmp(after, PictureParts::StoredRows).StoredRows);
}

TEST(BmpDecodeTest, PixelsMayStartAfterAGap) {
  BmpRecipe recipe = Rgb24Recipe();
  // Six bytes beyond the usual start at 54, matching the six filler bytes put in front of the
  // pixels. A decoder that ignored the stated offset would read 0xEE as colours.
  recipe.pixelOffset = 14 + 40 + 6;
  recipe.pixels.insert(recipe.pixels.begin(), 6, 0xEE);
  EXPECT_EQ(ColoursOf(DecodeBmp(recipe.Build()).Image), ColoursOf(DecodeBmp(Rgb24Recipe().Build()).Image));
}

TEST(BmpDecodeTest, DecodesAtAnOffsetInsideABiggerBufferIgnoringWhatFollows) {
  const Bytes picture = Rle8Recipe().Build();
  // An odd lead of 37 bytes puts the headers at an unaligned position. The offsets inside the
  // picture count from its own first byte, and the RLE data, which states no length, must stop at
  // its end code and not run on into the 0xCD bytes.
  Bytes buffer(37, 0xAB);
  buffer.insert(buffer.end(), picture.begin(), picture.end());
  buffer.insert(buffer.end(), 500, 0xCD);
  const std::span<const uint8_t> inside = std::span<const uint8_t>(buffer).subspan(37);
  EXPECT_EQ(DecodeBmp(inside).Image, DecodeBmp(picture).Image);
  EXPECT_EQ(DecodeBmp(inside, PictureParts::StoredRows).StoredRows,
            DecodeBmp(picture, PictureParts::StoredRows).StoredRows);
}

TEST(BmpEncodeTest, Writes24BitBottomUpRowsPaddedToFourBytes) {
  Bitmap image(3, 2);
  // Only two opposite corners are set, so a flipped or mirrored result would put their bytes in
  // other places than the ones checked below.
  image.SetPixel(0, 0, 0x010203);
  image.SetPixel(2, 1, 0xA0B0C0);
  const Bytes file = EncodeBmp24(image);
  const size_t rowBytes = 12;  // 9 bytes of pixels, 3 of padding
  ASSERT_EQ(file.size(), 14 + 40 + 2 * rowBytes);
  EXPECT_EQ(file[0], 'B');
  EXPECT_EQ(file[1], 'M');
  EXPECT_EQ(file[2] | file[3] << 8, 14 + 40 + 24);  // bfSize
  EXPECT_EQ(file[10], 54);                          // bfOffBits
  EXPECT_EQ(file[14], 40);                          // biSize
  EXPECT_EQ(file[28], 24);                          // biBitCount
  EXPECT_EQ(file[30], 0);                           // BI_RGB
  EXPECT_EQ(file[34], 24);                          // biSizeImage
  // The bottom row comes first: its last pixel, then the padding.
  EXPECT_EQ(Bytes(file.begin() + 54 + 6, file.begin() + 54 + 12), (Bytes{0xC0, 0xB0, 0xA0, 0, 0, 0}));
  // The top row follows the 12 bytes of the bottom one, at 54 + 12 = 66, and starts with 0x010203
  // as blue, green, red.
  EXPECT_EQ(Bytes(file.begin() + 66, file.begin() + 69), (Bytes{0x03, 0x02, 0x01}));
}

TEST(BmpEncodeTest, RoundTripsThroughTheDecoder) {
  // These widths cover every amount of row padding: 3, 6, 9, 12 and 15 bytes of pixels need 1, 2,
  // 3, 0 and 1 bytes.
  for (int width : {1, 2, 3, 4, 5}) {
    SCOPED_TRACE(width);
    Bitmap image(width, 3);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < width; ++x) image.SetPixel(x, y, static_cast<Rgb>(0x123456 * (x + 1) + 0x0F0F0F * y));
    const Picture decoded = DecodeBmp(EncodeBmp24(image));
    EXPECT_EQ(decoded.Image, image);
    EXPECT_EQ(decoded.BitDepth, 24);
  }
}

TEST(BmpEncodeTest, RefusesAnEmptyPicture) { EXPECT_THROW(EncodeBmp24(Bitmap()), BitmapError); }

// A file with a BMP between other bytes, as pictures sit in the archive.
class ReadBmpTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = MakeTempFolder("tess-bmp");
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Each call replaces the same archive.red, so a test can hold only one such file at a time. The
  // stream is closed when the function returns, so the data is in the file before the caller maps
  // it.
  std::string Write(const Bytes& before, const Bytes& picture, const Bytes& after) {
    const std::string path = (dir_ / "archive.red").string();
    std::ofstream out(path, std::ios::binary);
    for (const Bytes* part : {&before, &picture, &after})
      out.write(reinterpret_cast<const char*>(part->data()), static_cast<std::streamsize>(part->size()));
    return path;
  }

  std::filesystem::path dir_;
};

// The picture at `start` of the file at `path`, as the archive reader reads it.
Picture ReadAt(const std::string& path, uint64_t start, PictureParts parts = PictureParts::Colours) {
  // The mapping and the buffers end with this call, while the picture goes back to the caller, who
  // compares its contents afterwards.
  const MappedFile file(path);
  BmpBuffers buffers;
  Picture picture;
  BmpPicture(file.Bytes(), start, buffers).ReadInto(picture, parts);
  return picture;
}

TEST_F(ReadBmpTest, ReadsOnlyThePictureAtItsStart) {
  for (const Bytes& picture : {Indexed8Recipe().Build(), Rgb24Recipe().Build()})
    EXPECT_EQ(ReadAt(Write(Bytes(100, 0x11), picture, Bytes(4000, 0x22)), 100).Image, DecodeBmp(picture).Image);
}

// With no length in the header, the 64 bytes of 0x77 behind the picture are within reach of the
// decoder. The end-of-picture code has to stop it before them.
TEST_F(ReadBmpTest, RleWithoutBiSizeImageReadsToTheEndOfTheFile) {
  const Bytes picture = Rle4Recipe().Build();
  EXPECT_EQ(ReadAt(Write(Bytes(10, 0), picture, Bytes(64, 0x77)), 10, PictureParts::StoredRows).StoredRows,
            DecodeBmp(picture, PictureParts::StoredRows).StoredRows);
}

TEST_F(ReadBmpTest, APictureCutShortByTheEndOfTheFileIsAnError) {
  Bytes picture = Rgb24Recipe().Build();
  // Leaves 69 of the 70 bytes. The file itself is 74 bytes long with its lead of 5, so the message
  // below shows that offsets and sizes are counted from the start of the picture.
  picture.resize(picture.size() - 1);
  const std::string path = Write(Bytes(5, 0), picture, {});
  try {
    ReadAt(path, 5);
    FAIL() << "no error";
  } catch (const BitmapError& e) {
    EXPECT_STREQ(e.what(), "BMP pixel data is truncated: need 16 bytes at offset 54, file has 69");
  }
  try {
    // Position 1000 lies beyond the whole file, so no byte is left even for the file header.
    ReadAt(path, 1000);
    FAIL() << "no error";
  } catch (const BitmapError& e) {
    EXPECT_STREQ(e.what(), "BMP file header is truncated: need 14 bytes at offset 0, the stream has 0 bytes left");
  }
}

// Pictures whose every pixel differs from its neighbours, in each stored form, for reads of part
// of a picture. 800 pixels at 24 bits make 2400-byte rows, so that a wide rectangle read from a
// file takes more than one run of whole rows.
struct PatternCase {
  const char* name;
  Bytes file;
};

std::vector<PatternCase> PatternCases() {
  // Moving one pixel right adds 7 and moving one row adds 3, both odd, so neighbours differ even
  // at 1 bpp, where the result is a checkerboard.
  const auto indices = [](int width, int height, int depth) {
    std::vector<uint8_t> out;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) out.push_back(static_cast<uint8_t>((x * 7 + y * 3) % (1 << depth)));
    return out;
  };
  const auto palette = [](int depth) {
    std::vector<Rgb> colours;
    for (int i = 0; i < (1 << depth); ++i) colours.push_back(static_cast<Rgb>(0x010203 * i + 0x400000));
    return colours;
  };
  // Packs indices into stored rows, bottom row first, high bits first.
  const auto packed = [&](int width, int height, int depth) {
    const std::vector<uint8_t> in = indices(width, height, depth);
    std::vector<Bytes> rows;
    for (int y = height - 1; y >= 0; --y) {
      Bytes row((width * depth + 7) / 8, 0);
      // Finds the byte and the place in it for each index. At 4 bpp, x = 3 starts at bit 12: byte
      // 1, shift 8 - 4 - 4 = 0, the low half. At 1 bpp, x = 0 is shifted by 7 into the highest
      // bit.
      for (int x = 0; x < width; ++x)
        row[x * depth / 8] |= static_cast<uint8_t>(in[y * width + x] << (8 - depth - x * depth % 8));
      rows.push_back(row);
    }
    Bytes out;
    for (const Bytes& row : rows) {
      const Bytes padded = Rows({row});
      out.insert(out.end(), padded.begin(), padded.end());
    }
    return out;
  };
  // Writes raw pixel bytes in storage order, without flipping anything. The bottom-up and top-down
  // 24 bpp cases therefore hold the same bytes and show two mirrored pictures. The row number
  // enters each byte, so a read from the wrong row is noticed.
  const auto direct = [](int width, int height, int bytesPerPixel) {
    Bytes out;
    for (int y = 0; y < height; ++y) {
      Bytes row;
      for (int x = 0; x < width; ++x)
        for (int b = 0; b < bytesPerPixel; ++b) row.push_back(static_cast<uint8_t>(x * 5 + y * 11 + b * 70));
      const Bytes padded = Rows({row});
      out.insert(out.end(), padded.begin(), padded.end());
    }
    return out;
  };
  // The RLE8 case takes its indices modulo 32 but has a palette of 256 entries, so all of its
  // indices have a colour.
  return {
      {"1 bpp", BmpRecipe{.width = 21, .height = 9, .bitDepth = 1, .palette = palette(1), .pixels = packed(21, 9, 1)}.Build()},
      {"4 bpp", BmpRecipe{.width = 19, .height = 9, .bitDepth = 4, .palette = palette(4), .pixels = packed(19, 9, 4)}.Build()},
      {"8 bpp", BmpRecipe{.width = 17, .height = 9, .bitDepth = 8, .palette = palette(8), .pixels = packed(17, 9, 8)}.Build()},
      {"16 bpp", BmpRecipe{.width = 13, .height = 9, .bitDepth = 16, .pixels = direct(13, 9, 2)}.Build()},
      {"24 bpp, wide", BmpRecipe{.width = 800, .height = 40, .pixels = direct(800, 40, 3)}.Build()},
      {"24 bpp, top-down", BmpRecipe{.width = 800, .height = -40, .pixels = direct(800, 40, 3)}.Build()},
      {"32 bpp", BmpRecipe{.width = 15, .height = 9, .bitDepth = 32, .pixels = direct(15, 9, 4)}.Build()},
      {"RLE8", test::EncodeRle8(23, 9, palette(8), indices(23, 9, 5))},
  };
}

// Where a part is asked for and where the picture's corner goes: inside, over every edge of
// the picture and of the target, wholly outside, and empty.
struct PartCase {
  // Given in the coordinates of the picture. The pair below is added to them to get the place in
  // the target: the region 3,2 to 11,7 with 5,4 lands on 8,6 to 16,11.
  Rect region;
  int x, y;
};
constexpr PartCase PartCases[] = {
    {{0, 0, 10000, 10000}, 0, 0}, {{3, 2, 11, 7}, 5, 4},     {{1, 1, 6, 3}, -1, 0},
    {{-4, -3, 9, 5}, 2, 1},       {{5, 3, 30, 8}, -3, -2},   {{7, 0, 790, 40}, -10, 3},
    {{2, 2, 2, 8}, 0, 0},         {{0, 0, 5, 5}, 40, 30},    {{9, 1, 12, 9}, 20, -3},
};

TEST(BmpPartTest, APartDrawnFromMemoryOrAFileIsThatPartOfTheWholePicture) {
  // The process id keeps test processes that run at the same time from writing to the same file.
  const std::string path = testing::TempDir() + "tess-bmp-part-" + std::to_string(::getpid());
  for (const PatternCase& picture : PatternCases()) {
    SCOPED_TRACE(picture.name);
    const Bitmap whole = DecodeBmp(picture.file).Image;
    {
      // The stream lives in its own block so that it is closed, and its data written out, before
      // the file is mapped.
      std::ofstream out(path, std::ios::binary);
      out << "lead";
      out.write(reinterpret_cast<const char*>(picture.file.data()), static_cast<std::streamsize>(picture.file.size()));
    }
    // One set of buffers serves all parts of a picture, from memory and from the file in turn, so
    // each read has to cope with what the one before left in them.
    BmpBuffers buffers;
    for (const PartCase& c : PartCases) {
      SCOPED_TRACE(testing::Message() << c.region.Left << "," << c.region.Top << "," << c.region.Right << ","
                                      << c.region.Bottom << " at " << c.x << "," << c.y);
      // The grey fill shows what must stay untouched: a pixel drawn outside the clipped part makes
      // the two targets differ.
      Bitmap expected(48, 36, 0x5A5A5A);
      // The reference is a plain copy out of the full decode. DrawPart must clip at the edges of
      // the picture and of the target just as this copy does.
      expected.CopyRect(c.region.Moved(c.x, c.y), whole, c.region);
      Bitmap fromMemory(48, 36, 0x5A5A5A);
      BmpPicture(picture.file, buffers).DrawPart(fromMemory, c.x, c.y, c.region);
      EXPECT_TRUE(fromMemory == expected) << "from memory";
      const MappedFile file(path);
      Bitmap fromFile(48, 36, 0x5A5A5A);
      // The 4 is the length of the "lead" written in front of the picture.
      BmpPicture(file.Bytes(), 4, buffers).DrawPart(fromFile, c.x, c.y, c.region);
      EXPECT_TRUE(fromFile == expected) << "from the file";
    }
  }
  std::filesystem::remove(path);
}

// A CG is saved from the archive without being decoded into a surface: the file must be the one
// its decoded colours would give, whatever form the picture is stored in.
TEST(BmpPartTest, APictureSavedFromItsBytesIsThePictureOfItsColoursSaved) {
  for (const PatternCase& picture : PatternCases()) {
    SCOPED_TRACE(picture.name);
    BmpBuffers buffers;
    BmpPicture stored(picture.file, buffers);
    EXPECT_EQ(EncodeBmp24(stored), EncodeBmp24(DecodeBmp(picture.file).Image));
  }
}

struct BadCase {
  const char* name;
  Bytes file;
};

// Takes the recipe by value, so each bad case starts from a fresh copy and its edit affects no
// other case.
template <typename Edit>
Bytes Edited(BmpRecipe recipe, Edit edit) {
  edit(recipe);
  return recipe.Build();
}

Bytes Truncated(Bytes file, size_t size) {
  file.resize(size);
  return file;
}

// Puts other codes into the valid 4 x 3 recipe. Its header and palette stay correct, so the codes
// alone are what the decoder can object to.
Bytes Rle8With(Bytes codes) {
  BmpRecipe recipe = Rle8Recipe();
  recipe.pixels = std::move(codes);
  return recipe.Build();
}

// The same for RLE4, where the picture is 6 pixels wide and 2 high.
Bytes Rle4With(Bytes codes) {
  BmpRecipe recipe = Rle4Recipe();
  recipe.pixels = std::move(codes);
  return recipe.Build();
}

std::vector<BadCase> BadCases() {
  // 70 bytes long; the 8 bpp file is 78, with its palette from byte 54 to 70. The cuts below are
  // chosen from these figures: 64 ends inside the palette, and 54 leaves the headers without any
  // pixels.
  const Bytes good24 = Rgb24Recipe().Build();
  const Bytes good8 = Indexed8Recipe().Build();
  // Each case departs from a valid file. The RLE cases also mark the limits: a full row does not
  // wrap, so a run of 4 followed by a run of 1 is refused; three ends of line only reach the
  // position above the top row, where a fourth, or a pixel, is an error. A stated biSizeImage
  // bounds the codes, so 4 of the 18 bytes end before the end-of-picture code.
  return {
      {"empty", {}},
      {"shorter than a file header", Truncated(good24, 13)},
      {"wrong signature", [&] { Bytes f = good24; f[1] = 'A'; return f; }()},
      {"info header cut short", Truncated(good24, 14 + 30)},
      {"info header size missing", Truncated(good24, 16)},
      {"unknown info header size", Edited(Rgb24Recipe(), [](BmpRecipe& s) { s.headerSize = 64; })},
      {"info header size 0", [&] { Bytes f = good24; f[14] = 0; return f; }()},
      {"zero width", Edited(Rgb24Recipe(), [](BmpRecipe& s) { s.width = 0; })},
      {"negative width", Edited(Rgb24Recipe(), [](BmpRecipe& s) { s.width = -2; })},
      {"zero height", Edited(Rgb24Recipe(), [](BmpRecipe& s) { s.height = 0; })},
      {"smallest height", Edited(Rgb24Recipe(), [](BmpRecipe& s) { s.height = INT32_MIN; })},
      {"width above the cap", Edited(Rgb24Recipe(), [](BmpRecipe& s) { s.width = 16385; })},
      {"height above the cap", Edited(Rgb24Recipe(), [](BmpRecipe& s) { s.height = -70000; })},
      {"too many pixels", Edited(Rgb24Recipe(), [](BmpRecipe& s) { s.width = s.height = 10000; })},
      {"width near the int limit", Edited(Rgb24Recipe(), [](BmpRecipe& s) { s.width = 0x7FFFFFFF; s.bitDepth = 32; })},
      {"core header of zero width", Edited(Rgb24Recipe(), [](BmpRecipe& s) { s.headerSize = 12; s.width = 0; })},
      {"bit depth 0", Edited(Rgb24Recipe(), [](BmpRecipe& s) { s.bitDepth = 0; })},
      {"bit depth 2", Edited(Rgb24Recipe(), [](BmpRecipe& s) { s.bitDepth = 2; })},
      {"bit depth 64", Edited(Rgb24Recipe(), [](BmpRecipe& s) { s.bitDepth = 64; })},
      {"core header at 16 bpp", Edited(Rgb24Recipe(), [](BmpRecipe& s) { s.headerSize = 12; s.bitDepth = 16; })},
      {"bit fields at 24 bpp", Edited(Rgb24Recipe(), [](BmpRecipe& s) { s.compression = 3; s.masks = {1, 2, 4}; })},
      {"bit fields at 8 bpp", Edited(Indexed8Recipe(), [](BmpRecipe& s) { s.compression = 3; })},
      {"RLE8 at 4 bpp", Edited(Rle4Recipe(), [](BmpRecipe& s) { s.compression = 1; })},
      {"RLE4 at 8 bpp", Edited(Rle8Recipe(), [](BmpRecipe& s) { s.compression = 2; })},
      {"RLE8 at 24 bpp", Edited(Rgb24Recipe(), [](BmpRecipe& s) { s.compression = 1; })},
      {"JPEG compression", Edited(Rgb24Recipe(), [](BmpRecipe& s) { s.compression = 4; })},
      {"PNG compression", Edited(Rgb24Recipe(), [](BmpRecipe& s) { s.compression = 5; })},
      {"unknown compression", Edited(Rgb24Recipe(), [](BmpRecipe& s) { s.compression = 0x80000000; })},
      {"top-down RLE8", Edited(Rle8Recipe(), [](BmpRecipe& s) { s.height = -3; })},
      {"top-down RLE4", Edited(Rle4Recipe(), [](BmpRecipe& s) { s.height = -2; })},
      {"bit field masks missing", Truncated(Edited(Rgb24Recipe(), [](BmpRecipe& s) { s.bitDepth = 16; s.compression = 3; }), 14 + 40 + 8)},
      {"palette past the end", Truncated(good8, 14 + 40 + 10)},
      {"huge biClrUsed with a short palette", Edited(Indexed8Recipe(), [](BmpRecipe& s) { s.coloursUsed = 0xFFFFFFFF; })},
      {"pixel offset inside the headers", Edited(Rgb24Recipe(), [](BmpRecipe& s) { s.pixelOffset = 20; })},
      {"pixel offset past the end", Edited(Rgb24Recipe(), [](BmpRecipe& s) { s.pixelOffset = 0xFFFFFFFF; })},
      {"pixel data one byte short", Truncated(good24, good24.size() - 1)},
      {"pixel data missing", Truncated(good24, 14 + 40)},
      {"RLE run past the right edge", Rle8With({0x05, 0x01, 0x00, 0x01})},
      {"RLE runs that wrap onto the next row", Rle8With({0x04, 0x01, 0x01, 0x01, 0x00, 0x01})},
      {"RLE literal past the right edge", Rle8With({0x00, 0x05, 1, 2, 3, 1, 2, 0x00, 0x00, 0x01})},
      {"RLE delta past the right edge", Rle8With({0x00, 0x02, 0x05, 0x00, 0x00, 0x01})},
      {"RLE delta past the top", Rle8With({0x00, 0x02, 0x00, 0x03, 0x00, 0x01})},
      {"RLE pixels above the top", Rle8With({0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x01, 0x00, 0x01})},
      {"RLE end of line past the top", Rle8With({0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01})},
      {"RLE codes without an end of picture", Rle8With({0x02, 0x01})},
      {"RLE codes cut inside a pair", Rle8With({0x02, 0x01, 0x00})},
      {"RLE literal cut short", Rle8With({0x00, 0x04, 1, 2})},
      {"RLE literal padding missing", Rle8With({0x00, 0x03, 1, 2, 3})},
      {"RLE delta cut short", Rle8With({0x00, 0x02, 0x01})},
      {"RLE biSizeImage past the end", Edited(Rle8Recipe(), [](BmpRecipe& s) { s.imageSize = 1000; })},
      {"RLE biSizeImage ending before the end of picture", Edited(Rle8Recipe(), [](BmpRecipe& s) { s.imageSize = 4; })},
      {"RLE4 run past the right edge", Rle4With({0x07, 0x12, 0x00, 0x01})},
      {"RLE4 literal past the right edge", Rle4With({0x00, 0x07, 0x12, 0x34, 0x56, 0x70, 0x00, 0x01})},
      {"RLE4 literal padding missing", Rle4With({0x00, 0x05, 0x12, 0x34, 0x50})},
  };
}

TEST(BmpDecodeTest, MalformedFilesAreRejected) {
  for (const BadCase& c : BadCases()) {
    SCOPED_TRACE(c.name);
    EXPECT_THROW(DecodeBmp(c.file), BitmapError);
  }
}

// In a file, a broken picture is refused from the bytes between its start and the file's end,
// and never read beyond them, wherever in the file it starts.
TEST(BmpDecodeTest, ABrokenPictureInAFileIsRefused) {
  const std::string path = testing::TempDir() + "tess-bmp-broken-" + std::to_string(::getpid());
  BmpBuffers buffers;
  for (const BadCase& c : BadCases()) {
    SCOPED_TRACE(c.name);
    {
      std::ofstream out(path, std::ios::binary);
      out << "lead";
      out.write(reinterpret_cast<const char*>(c.file.data()), static_cast<std::streamsize>(c.file.size()));
    }
    const MappedFile file(path);
    // The first start is the broken picture itself; the second is one byte past the end of the
    // file. The constructor alone must throw in both cases, so damaged RLE codes are found before
    // any pixels are asked for.
    for (const uint64_t start : {uint64_t{4}, uint64_t{4} + c.file.size() + 1})
      EXPECT_THROW(BmpPicture(file.Bytes(), start, buffers), BitmapError) << "at " << start;
  }
  std::filesystem::remove(path);
}

// A few bytes of RLE codes declare any size; the caller's limit refuses what it cannot use before
// the decoder allocates anything for it.
TEST(BmpDecodeTest, APictureLargerThanTheCallersLimitIsRefusedAtItsHeader) {
  // The limit is inclusive and applies to each side on its own: 32 x 600 passes, while 33 x 600
  // and 32 x 601 are one too large in a single direction.
  const PictureLimit limit{32, 600, "a wipe mask"};
  struct Case {
    int32_t width, height;
    bool fits;
  } const cases[] = {{32, 600, true}, {1, 1, true}, {33, 600, false}, {32, 601, false}, {16384, 4096, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    const Bytes file = Edited(Rle8Recipe(), [&](BmpRecipe& s) {
      // The stated size changes while the pixel data stays at two bytes, so the file is valid at
      // any size the decoder takes: all of its pixels are skipped and become index 0.
      s.width = c.width;
      s.height = c.height;
      s.pixels = {0x00, 0x01};  // end of picture at once
    });
    if (c.fits)
      EXPECT_EQ(DecodeBmp(file, limit).Image.Width(), c.width);
    else
      EXPECT_THROW(DecodeBmp(file, limit), BitmapError);
  }
}

TEST(BmpDecodeTest, ErrorsSayWhatIsWrongAndWhere) {
  // Gives a fixed text when nothing is thrown, so a file that is wrongly accepted fails the
  // comparison with the expected message.
  const auto messageOf = [](const Bytes& file) -> std::string {
    try {
      DecodeBmp(file);
    } catch (const BitmapError& e) {
      return e.what();
    }
    return "no error";
  };
  const Bytes good24 = Rgb24Recipe().Build();
  // The 2 x 2 picture needs two padded rows of 8 bytes from offset 54, and a cut at 60 leaves 6 of
  // those 16 bytes.
  EXPECT_EQ(messageOf(Truncated(good24, 60)), "BMP pixel data is truncated: need 16 bytes at offset 54, file has 60");
  EXPECT_EQ(messageOf(Truncated(Indexed8Recipe().Build(), 64)),
            "BMP palette of 4 colours is truncated: need 16 bytes at offset 54, file has 64");
  // The edit leaves the pixel data in place, so the message has to come from the check of the
  // header.
  EXPECT_EQ(messageOf(Edited(Rgb24Recipe(), [](BmpRecipe& s) { s.width = 0; })),
            "BMP width 0 is not a positive number of pixels");
  EXPECT_EQ(messageOf(Rle8With({0x05, 0x01})),
            "BMP RLE run of 5 pixels at column 0 runs past the right edge (width 4)");
}

}  // namespace
}  // namespace tess
