/*
 * Checks the 16-bit and 8-bit BMP writers by decoding their output with DecodeBmp and comparing it
 * with the input. File sizes are worked out separately from header, palette and padded rows,
 * because an archive slot has a fixed size. The 8-bit tests compare stored indices instead of
 * colours.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "pack/BmpWriters.h"
#include "pack/PictureEncoding.h"
#include "platform/Bmp.h"

namespace tess {
namespace {

uint32_t U32At(const std::vector<uint8_t>& b, size_t at) {
  // BMP numbers are little-endian. The top byte is made unsigned before the shift, as a value of
  // 128 or more would not fit a signed int.
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t(b[at + 3]) << 24;
}

Bitmap Checker(int width, int height) {
  Bitmap image(width, height);
  const Rgb colours[] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000, 0x808080, 0x123456};
  // Neighbours differ along rows and columns, which exposes swapped or shifted pixels. Pixel (0,
  // 0) is pure red, which the 16-bit test relies on.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.SetPixel(x, y, colours[(x + 3 * y) % 7]);
  return image;
}

TEST(PackBmpWriters, SixteenBitFilesDecodeToTheNearestFiveSixFiveColours) {
  for (int width : {1, 3, 165}) {  // rows of 2, 6 and 330 bytes: padding to 4 bytes matters
    const Bitmap image = Checker(width, 5);
    const std::vector<uint8_t> bmp = EncodeBmp16(image);
    const uint32_t rowBytes = (width * 2 + 3) / 4 * 4;
    // The 12 bytes after the two headers hold the red, green and blue bit masks.
    ASSERT_EQ(bmp.size(), 14 + 40 + 12 + rowBytes * 5);
    EXPECT_EQ(U32At(bmp, 2), bmp.size());
    const Picture p = DecodeBmp(bmp);
    EXPECT_EQ(p.BitDepth, 16);
    EXPECT_EQ(p.Compression, BmpCompression::BitFields);
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < width; ++x)
        for (int shift : {0, 8, 16}) {
          const int want = (image.Pixel(x, y) >> shift) & 0xFF, got = (p.Image.Pixel(x, y) >> shift) & 0xFF;
          // Five-bit levels lie about 8 apart, so the nearest one is at most 4 away.
          ASSERT_LE(std::abs(want - got), 4) << width << " wide, pixel " << x << "," << y;
        }
    EXPECT_EQ(p.Image.Pixel(0, 0), Rgb{0xFF0000}) << "full channels stay full";
  }
}

TEST(PackBmpWriters, EightBitFilesStoreTheIndicesAsGiven) {
  // What the game's masked blend reads are these stored bytes, not the palette's colours.
  for (int width : {200, 270, 278, 3}) {
    IndexedPicture mask{width, 4, GreyPalette(), {}};
    // The cast wraps at 256. As 37 is odd, any 256 indices in a row are all different.
    for (int i = 0; i < width * 4; ++i) mask.Indices.push_back(static_cast<uint8_t>(i * 37));
    const std::vector<uint8_t> bmp = EncodeBmp8(mask);
    ASSERT_EQ(bmp.size(), 14 + 40 + 1024 + (width + 3) / 4 * 4 * 4u);
    const Picture p = DecodeBmp(bmp, PictureParts::StoredRows);
    EXPECT_EQ(p.BitDepth, 8);
    ASSERT_EQ(p.Palette.size(), 256u);
    EXPECT_EQ(p.Palette[200], Rgb{0xC8C8C8});
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < width; ++x) ASSERT_EQ(p.StoredRow(y)[x], mask.Indices[y * width + x]) << x << "," << y;
  }
}

TEST(PackBmpWriters, MasksOfTheArchiveSizesFillTheirSlotsExactly) {
  // The mask input has no padding, but the file does: 270 pixels become 272 bytes, and 272 * 480 +
  // 1078 = 131638.
  EXPECT_EQ(EncodeCoverageMask(200, 220, std::vector<uint8_t>(200 * 220)).size(), 45078u);
  EXPECT_EQ(EncodeCoverageMask(270, 480, std::vector<uint8_t>(270 * 480)).size(), 131638u);
  EXPECT_EQ(EncodeCoverageMask(278, 480, std::vector<uint8_t>(278 * 480)).size(), 135478u);
}

TEST(PackBmpWriters, RefusesIndicesThatDoNotMatchTheSize) {
  EXPECT_ANY_THROW(EncodeBmp8(IndexedPicture{4, 4, GreyPalette(), std::vector<uint8_t>(15)}));
}

}  // namespace
}  // namespace tess
