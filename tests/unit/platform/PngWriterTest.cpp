// The PNG encoder of the sims without Qt. That readers decode every screenshot to the Qt sim's
// pixels is held by the atlas sim tests (tests/atlas); here the layout of the bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/PngWriter.h"

namespace tess {
namespace {

uint32_t BigEndian(const std::vector<uint8_t>& b, size_t at) {
  return uint32_t{b[at]} << 24 | uint32_t{b[at + 1]} << 16 | uint32_t{b[at + 2]} << 8 | b[at + 3];
}

TEST(PngWriterTest, OnePixelIsTheWholeFileAsExpected) {
  Bitmap picture(1, 1, 0x102030);
  const std::vector<uint8_t> png = EncodePng(picture);
  const std::vector<uint8_t> expected = {
      0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
      0, 0, 0, 13, 'I', 'H', 'D', 'R', 0, 0, 0, 1, 0, 0, 0, 1, 8, 2, 0, 0, 0, 0x90, 0x77, 0x53, 0xDE,
      0, 0, 0, 15, 'I', 'D', 'A', 'T', 0x78, 0x01, 0x01, 4, 0, 0xFB, 0xFF, 0, 0x10, 0x20, 0x30,
      // Adler-32 of 00 10 20 30: a = 1 + 0x60 = 0x61, b = 1 + 0x11 + 0x31 + 0x61 = 0xA4
      0x00, 0xA4, 0x00, 0x61};
  ASSERT_GE(png.size(), expected.size());
  EXPECT_EQ(std::vector<uint8_t>(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(expected.size())), expected);
  // Then the IDAT's CRC and the IEND chunk, whose CRC every PNG shares.
  const std::vector<uint8_t> end = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
  EXPECT_EQ(std::vector<uint8_t>(png.end() - 12, png.end()), end);
  EXPECT_EQ(png.size(), expected.size() + 4 + end.size());
}

TEST(PngWriterTest, LongRowsAreSplitIntoStoredBlocksOfAtMost65535Bytes) {
  Bitmap picture(300, 100, White);  // 100 rows of 1 + 900 bytes: 90,100 bytes, two blocks
  const std::vector<uint8_t> png = EncodePng(picture);
  const size_t idat = 8 + 25;
  EXPECT_EQ(BigEndian(png, idat), 2 + 5 + 65535 + 5 + 24565 + 4u);
  const size_t first = idat + 8 + 2, second = first + 5 + 65535;
  EXPECT_EQ(png[first], 0);  // not the last
  EXPECT_EQ(png[first + 1] | png[first + 2] << 8, 65535);
  EXPECT_EQ(png[first + 3] | png[first + 4] << 8, 0);
  EXPECT_EQ(png[second], 1);  // the last
  EXPECT_EQ(png[second + 1] | png[second + 2] << 8, 24565);
  EXPECT_EQ(png[second + 3] | png[second + 4] << 8, 0xFFFF ^ 24565);
}

}  // namespace
}  // namespace tess
