#include "platform/BmpWriter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/Bmp.h"
#include "platform/BmpHeaders.h"
#include "platform/Errors.h"

namespace tess {
namespace {

using Bytes = std::vector<uint8_t>;

uint32_t U32At(const Bytes& b, size_t at) { return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t(b[at + 3]) << 24; }

// A 3 x 2 picture of 8 bits with a two-colour palette: the table sits between the headers and
// the pixels, and every choice of the format reaches the headers the reader reads back.
TEST(BmpWriterTest, TheFormatsChoicesReachTheHeadersAndTheDecoder) {
  BmpFormat format{8, BmpCompression::Rgb, {0x30, 0x20, 0x10, 0, 0xFF, 0xFF, 0xFF, 0}, 2, 2835};
  const Bytes file = WriteBmp(3, 2, format, [](int y, uint8_t* row) {
    for (int x = 0; x < 3; ++x) row[x] = static_cast<uint8_t>((x + y) % 2);
  });
  const uint32_t pixelOffset = 14 + 40 + 8, rowBytes = 4;
  ASSERT_EQ(file.size(), pixelOffset + 2 * rowBytes);

  const BmpHeaders h = ReadBmpHeaders(file);
  EXPECT_EQ(h.File.FileSize, file.size());
  EXPECT_EQ(h.File.PixelOffset, pixelOffset);
  EXPECT_EQ(h.Info.Size, 40u);
  EXPECT_EQ(h.Info.Width, 3);
  EXPECT_EQ(h.Info.Height, 2) << "bottom-up";
  EXPECT_EQ(h.Info.BitDepth, 8);
  EXPECT_EQ(h.Info.Compression, 0u);
  EXPECT_EQ(h.Info.ImageSize, 2 * rowBytes);
  EXPECT_EQ(h.Info.ColoursUsed, 2u);
  EXPECT_EQ(U32At(file, 38), 2835u);
  EXPECT_EQ(U32At(file, 42), 2835u);
  EXPECT_EQ(Bytes(file.begin() + pixelOffset, file.end()), (Bytes{1, 0, 1, 0, 0, 1, 0, 0})) << "bottom row first, padded";

  const Picture p = DecodeBmp(file);
  EXPECT_EQ(p.Palette, (std::vector<Rgb>{0x102030, 0xFFFFFF}));
  EXPECT_EQ(p.Image.Pixel(1, 0), Rgb{0xFFFFFF});
  EXPECT_EQ(p.Image.Pixel(1, 1), Rgb{0x102030});
}

// Three pixels make 9 bytes a row, padded with 3 zero bytes to 12; the stored order is blue,
// green, red, bottom row first.
TEST(BmpWriterTest, A24BitExportStoresEachPixelsColoursAndPadsTheRows) {
  Bitmap picture(3, 2);
  const Rgb colours[2][3] = {{0x112233, 0x445566, 0x778899}, {0xAABBCC, 0xDDEEFF, 0x010203}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) picture.SetPixel(x, y, colours[y][x]);
  const Bytes file = EncodeBmp24(picture);
  ASSERT_EQ(file.size(), 14u + 40 + 2 * 12);
  EXPECT_EQ(ReadBmpHeaders(file).File.PixelOffset, 54u);
  EXPECT_EQ(Bytes(file.begin() + 54, file.end()), (Bytes{0xCC, 0xBB, 0xAA, 0xFF, 0xEE, 0xDD, 0x03, 0x02, 0x01, 0, 0, 0,  //
                                                         0x33, 0x22, 0x11, 0x66, 0x55, 0x44, 0x99, 0x88, 0x77, 0, 0, 0}));
}

// Widths whose rows are converted partly a vector step at a time and partly one pixel at a time,
// with every amount of padding: the file gives back the picture, and no padding byte is set.
TEST(BmpWriterTest, A24BitExportOfAnyWidthDecodesToThePicture) {
  std::mt19937 random(24);
  for (const int width : {1, 2, 3, 4, 8, 9, 10, 11, 17, 803}) {
    SCOPED_TRACE(width);
    Bitmap picture(width, 3);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < width; ++x) picture.SetPixel(x, y, static_cast<Rgb>(random()));
    const Bytes file = EncodeBmp24(picture);
    EXPECT_EQ(DecodeBmp(file).Image, picture);
    const size_t data = 3 * static_cast<size_t>(width), rowBytes = (data + 3) / 4 * 4;
    ASSERT_EQ(file.size(), 54 + 3 * rowBytes);
    for (size_t row = 0; row < 3; ++row)
      for (size_t at = data; at < rowBytes; ++at) EXPECT_EQ(file[54 + row * rowBytes + at], 0) << "row " << row;
  }
}

TEST(BmpWriterTest, A24BitExportLeavesTheResolutionUnstated) {
  const Bytes file = EncodeBmp24(Bitmap(2, 2, 0x445566));
  EXPECT_EQ(U32At(file, 38), 0u);
  EXPECT_EQ(U32At(file, 42), 0u);
  EXPECT_EQ(ReadBmpHeaders(file).Info.ColoursUsed, 0u);
}

// The archive listing compares bfSize with the slot: the reader gives it as written, even when
// it disagrees with the picture, which the decoder ignores.
TEST(BmpHeadersTest, FileSizeIsReadAsWrittenAndNothingElseIsChecked) {
  Bytes file = EncodeBmp24(Bitmap(2, 2, 0x445566));
  file[2] = 0x34, file[3] = 0x12, file[4] = 0, file[5] = 0;
  EXPECT_EQ(ReadBmpHeaders(file).File.FileSize, 0x1234u);
  file.resize(14 + 40);
  EXPECT_EQ(ReadBmpHeaders(file).Info.Width, 2) << "the pixels are not the reader's business";
}

TEST(BmpHeadersTest, WhatCannotBeReadAsHeadersIsRefused) {
  const Bytes good = EncodeBmp24(Bitmap(1, 1));
  Bytes notBm = good;
  notBm[0] = 'P';
  Bytes oddHeader = good;
  oddHeader[14] = 41;
  const struct {
    const char* what;
    Bytes bytes;
    const char* message;
  } cases[] = {
      {"no BM", notBm, "does not start with \"BM\""},
      {"cut in the file header", Bytes(good.begin(), good.begin() + 10), "file header is truncated"},
      {"cut in the info header", Bytes(good.begin(), good.begin() + 30), "info header is truncated"},
      {"unknown info header", oddHeader, "info header of 41 bytes"},
  };
  for (const auto& c : cases) {
    try {
      ReadBmpHeaders(c.bytes);
      ADD_FAILURE() << c.what << ": no error";
    } catch (const BitmapError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
    }
  }
}

}  // namespace
}  // namespace tess
