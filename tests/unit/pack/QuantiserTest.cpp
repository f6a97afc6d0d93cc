/*
 * Checks the median-cut quantiser by looking each pixel up in the returned palette and comparing
 * it with the source. Pictures with few colours must come back exactly, and crowded ones within a
 * bounded error.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "pack/Quantiser.h"

namespace tess {
namespace {

Rgb PaletteColourOf(const IndexedPicture& q, int x, int y) { return q.Palette[q.Indices[y * q.Width + x]]; }

// Takes the largest difference in one channel, so small errors in several channels do not add up.
int WorstChannelError(Rgb a, Rgb b) {
  int worst = 0;
  for (int shift : {0, 8, 16}) worst = std::max(worst, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
  return worst;
}

// 64 x 64 pixels, 4096 different colours in smooth ramps.
Bitmap Ramps() {
  Bitmap image(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) image.SetPixel(x, y, Rgb(x * 4) << 16 | Rgb(y * 4) << 8 | Rgb((x + y) * 2));
  return image;
}

TEST(PackQuantiser, KeepsEveryColourOfAPictureWithFewEnough) {
  Bitmap image(20, 15);
  // Multiplying by 0x010101 repeats one byte in the three channels. That gives greys only, of
  // which there are at most 256.
  for (int y = 0; y < 15; ++y)
    for (int x = 0; x < 20; ++x) image.SetPixel(x, y, Rgb((x * 13 + y * 7) % 256) * 0x010101u);
  const IndexedPicture q = QuantiseMedianCut(image);
  ASSERT_LE(q.Palette.size(), 256u);
  ASSERT_EQ(q.Indices.size(), 300u);
  for (int y = 0; y < 15; ++y)
    for (int x = 0; x < 20; ++x) ASSERT_EQ(PaletteColourOf(q, x, y), image.Pixel(x, y)) << x << "," << y;
}

TEST(PackQuantiser, ReducesManyColoursToTheLimitWithSmallError) {
  const Bitmap image = Ramps();
  for (int limit : {256, 16}) {
    const IndexedPicture q = QuantiseMedianCut(image, limit);
    // With 4096 colours to share out, the whole limit should be used.
    EXPECT_EQ(q.Palette.size(), size_t(limit));
    int worst = 0;
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x)
        worst = std::max(worst, WorstChannelError(PaletteColourOf(q, x, y), image.Pixel(x, y)));
    EXPECT_LE(worst, limit == 256 ? 16 : 64) << "limit " << limit;
  }
}

TEST(PackQuantiser, KeepsALargeFlatAreaExact) {
  // A panel face of one colour with busy detail beside it: the face must not shift colour.
  Bitmap image = Ramps();
  // The fill covers 2560 of the 4096 pixels. The 1536 colours left still exceed the palette, so
  // the picture really is reduced.
  image.Fill(Rect{0, 0, 64, 40}, 0x3A5F8C);
  const IndexedPicture q = QuantiseMedianCut(image);
  EXPECT_EQ(PaletteColourOf(q, 10, 10), Rgb{0x3A5F8C});
}

}  // namespace
}  // namespace tess
