#include "platform/PixelRows.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace tess {
namespace {

// Rows of every length around the vector width, so that each kernel's main loop and its tail
// (and the end of the row it must not read past) are all used.
constexpr int LongestRow = 41;

std::vector<uint8_t> RandomBytes(std::mt19937& random, size_t n) {
  std::vector<uint8_t> bytes(n);
  for (uint8_t& b : bytes) b = static_cast<uint8_t>(random());
  return bytes;
}

class VectorPixelRowsTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!VectorPixelRows()) GTEST_SKIP() << "this processor has no AVX2: the game uses the plain kernels";
  }
  const PixelRowKernels& plain = PlainPixelRows();
  const PixelRowKernels& vector = *VectorPixelRows();
  std::mt19937 random{14};
};

TEST_F(VectorPixelRowsTest, Bgr24ConversionGivesThePlainBytes) {
  for (int n = 0; n <= LongestRow; ++n) {
    SCOPED_TRACE(n);
    // Exactly n pixels: a read past the row's end would show under the sanitizers.
    const std::vector<uint8_t> in = RandomBytes(random, 3 * static_cast<size_t>(n));
    std::vector<uint32_t> expected(n + 1, 0x12345678), got(n + 1, 0x12345678);
    plain.Bgr24ToBgrx(in.data(), expected.data(), n);
    vector.Bgr24ToBgrx(in.data(), got.data(), n);
    EXPECT_EQ(got, expected);
    EXPECT_EQ(got[n], 0x12345678u) << "nothing is written past the row";
  }
}

// Rows of a surface and of a file start anywhere: every start within one vector step, in pixels
// for the surface and in bytes for the file.
constexpr int Starts = 8;

TEST_F(VectorPixelRowsTest, StoredRowConversionGivesThePlainBytes) {
  for (int n = 0; n <= LongestRow; ++n)
    for (int start = 0; start < Starts; ++start) {
      SCOPED_TRACE(testing::Message() << n << " pixels from " << start);
      // Exactly the pixels read: a read past the row's end would show under the sanitizers.
      std::vector<uint32_t> in(start + n);
      for (uint32_t& p : in) p = static_cast<uint32_t>(random());
      const size_t end = start + 3 * static_cast<size_t>(n);
      std::vector<uint8_t> expected(end + 8, 0xA5), got = expected;
      plain.BgrxToBgr24(in.data() + start, expected.data() + start, n);
      vector.BgrxToBgr24(in.data() + start, got.data() + start, n);
      EXPECT_EQ(got, expected);
      EXPECT_EQ(std::vector<uint8_t>(got.begin() + end, got.end()), std::vector<uint8_t>(8, 0xA5))
          << "nothing is written past the row";
    }
}

TEST_F(VectorPixelRowsTest, FillGivesThePlainPixels) {
  for (int n = 0; n <= LongestRow; ++n)
    for (int start = 0; start < Starts; ++start) {
      SCOPED_TRACE(testing::Message() << n << " pixels from " << start);
      std::vector<uint32_t> expected(start + n + 1, 0x12345678), got = expected;
      plain.FillRow(expected.data() + start, 0xFF80FF01, n);
      vector.FillRow(got.data() + start, 0xFF80FF01, n);
      EXPECT_EQ(got, expected);
      EXPECT_EQ(got[start + n], 0x12345678u) << "nothing is written past the row";
    }
}

TEST_F(VectorPixelRowsTest, MaskedBlendGivesThePlainBytes) {
  // Every weight, with the extremes of both colours among random ones.
  std::vector<uint8_t> weights(256);
  for (int m = 0; m < 256; ++m) weights[m] = static_cast<uint8_t>(m);
  for (int n = 0; n <= LongestRow; ++n) {
    SCOPED_TRACE(n);
    // Random weights, then runs of 0 and of 255 as a mask has them round and inside a figure.
    std::vector<uint8_t> rowWeights = RandomBytes(random, n);
    for (int x = 0; x < n; ++x)
      if (x % 3 == 0) rowWeights[x] = static_cast<uint8_t>(x % 2 == 0 ? 0 : 255);
    std::vector<uint8_t> runWeights(n);
    for (int x = 0; x < n; ++x) runWeights[x] = static_cast<uint8_t>(x < 9 ? 0 : x < 26 ? 255 : x % 5 * 60);
    for (const uint32_t extreme : {0x00000000u, 0xFFFFFFFFu, 0x80FF00FFu}) {
      std::vector<uint32_t> target(n + 1), source(n);
      for (int x = 0; x < n; ++x) {
        target[x] = x % 4 == 0 ? extreme : static_cast<uint32_t>(random());
        source[x] = x % 5 == 0 ? ~extreme : static_cast<uint32_t>(random());
      }
      target[n] = 0xDEADBEEF;
      for (const std::vector<uint8_t>* w : {&rowWeights, &runWeights}) {
        std::vector<uint32_t> expected = target, got = target;
        plain.BlendRow(expected.data(), source.data(), w->data(), n);
        vector.BlendRow(got.data(), source.data(), w->data(), n);
        EXPECT_EQ(got, expected);
      }
    }
  }
  std::vector<uint32_t> target(256), source(256);
  for (int i = 0; i < 256; ++i) {
    target[i] = static_cast<uint32_t>(random());
    source[i] = static_cast<uint32_t>(random());
  }
  std::vector<uint32_t> expected = target, got = target;
  plain.BlendRow(expected.data(), source.data(), weights.data(), 256);
  vector.BlendRow(got.data(), source.data(), weights.data(), 256);
  EXPECT_EQ(got, expected);
}

TEST_F(VectorPixelRowsTest, ShadingGivesThePlainBytesAlsoInPlace) {
  for (int n = 0; n <= LongestRow; ++n) {
    SCOPED_TRACE(n);
    std::vector<uint32_t> in(n);
    for (int x = 0; x < n; ++x) in[x] = x % 7 == 0 ? 0xFFFFFFFFu : x % 7 == 1 ? 0u : static_cast<uint32_t>(random());
    std::vector<uint32_t> expected(n + 1, 0xDEADBEEF), got(n + 1, 0xDEADBEEF);
    plain.ShadeRow(in.data(), expected.data(), n);
    vector.ShadeRow(in.data(), got.data(), n);
    EXPECT_EQ(got, expected);
    std::vector<uint32_t> inPlace = in;
    vector.ShadeRow(inPlace.data(), inPlace.data(), n);
    EXPECT_EQ(inPlace, std::vector<uint32_t>(expected.begin(), expected.begin() + n));
  }
}

// RLE8 codes as a dithered picture has them, mostly runs of one or two pixels, now and then
// another code (a longer run, an escape) where both kernels must stop; every length of codes,
// odd ones too, and every room around the vector steps.
TEST_F(VectorPixelRowsTest, ShortRunExpansionGivesThePlainPixelsAndStopsWhereThePlainOneDoes) {
  for (int trial = 0; trial < 400; ++trial) {
    std::vector<uint8_t> codes;
    const int pairs = static_cast<int>(random() % 60);
    for (int k = 0; k < pairs; ++k) {
      const unsigned roll = random() % 100;
      codes.push_back(static_cast<uint8_t>(roll < 3 ? 0 : roll < 6 ? 3 + roll : roll < 20 ? 2 : 1));
      codes.push_back(static_cast<uint8_t>(random()));
    }
    if (trial % 2 == 1) codes.push_back(1);  // a code cut in half
    const int room = static_cast<int>(random() % 80);
    SCOPED_TRACE(testing::Message() << codes.size() << " code bytes, room " << room);
    std::vector<uint8_t> expected(room + 8, 0xA5), got = expected;
    size_t expectedUsed = 0, gotUsed = 0;
    const int expectedPixels = plain.ExpandShortRuns8(codes.data(), codes.size(), expected.data(), room, &expectedUsed);
    const int gotPixels = vector.ExpandShortRuns8(codes.data(), codes.size(), got.data(), room, &gotUsed);
    ASSERT_EQ(gotPixels, expectedPixels);
    EXPECT_EQ(gotUsed, expectedUsed);
    EXPECT_EQ(std::vector<uint8_t>(got.begin(), got.begin() + gotPixels),
              std::vector<uint8_t>(expected.begin(), expected.begin() + expectedPixels));
    EXPECT_EQ(std::vector<uint8_t>(got.begin() + room, got.end()), std::vector<uint8_t>(8, 0xA5))
        << "nothing is written past the room";
  }
}

TEST(PixelRowsTest, PlainShortRunExpansionStopsAtTheFirstOtherCodeOrWhenTheRoomIsFull) {
  const uint8_t codes[] = {1, 7, 2, 8, 1, 9, 3, 4, 1, 5};
  uint8_t out[8] = {};
  size_t used = 0;
  EXPECT_EQ(PlainPixelRows().ExpandShortRuns8(codes, sizeof codes, out, 8, &used), 4);
  EXPECT_EQ(used, 6u);
  EXPECT_EQ(std::vector<uint8_t>(out, out + 4), (std::vector<uint8_t>{7, 8, 8, 9}));
  EXPECT_EQ(PlainPixelRows().ExpandShortRuns8(codes, sizeof codes, out, 2, &used), 1) << "a run of two needs room for two";
  EXPECT_EQ(used, 2u);
}

TEST(PixelRowsTest, TheGameUsesTheVectorKernelsWhereTheyRun) {
  const PixelRowKernels* vector = VectorPixelRows();
  EXPECT_EQ(&PixelRows(), vector ? vector : &PlainPixelRows());
}

TEST(PixelRowsTest, PlainBlendWeighsEachColourAndKeepsTheFourthByte) {
  uint32_t target[] = {0x5A00FF40, 0x5A00FF40, 0x5A00FF40};
  const uint32_t source[] = {0x11FF0080, 0x11FF0080, 0x11FF0080};
  const uint8_t weights[] = {0, 128, 255};
  PlainPixelRows().BlendRow(target, source, weights, 3);
  EXPECT_EQ(target[0], 0x5A00FF40u);
  // red (0 * 127 + 255 * 128) / 255 = 128, green (255 * 127) / 255 = 127, blue (64 * 127 + 128 * 128) / 255 = 96
  EXPECT_EQ(target[1], 0x5A807F60u);
  EXPECT_EQ(target[2], 0x5AFF0080u);
}

}  // namespace
}  // namespace tess
