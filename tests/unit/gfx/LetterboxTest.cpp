#include "gfx/Letterbox.h"

#include <gtest/gtest.h>

namespace tess::test {
namespace {

struct WindowSize {
  int Width, Height;
  double Scale;
  int Left, Top;
};

// Whole scales, fractional ones, bars at the sides and at the top and bottom, a window smaller
// than the picture.
constexpr WindowSize Sizes[] = {
    {800, 600, 1, 0, 0},       {1600, 1200, 2, 0, 0},     {1920, 1080, 1.8, 240, 0},
    {1366, 768, 1.28, 171, 0}, {1000, 1000, 1.25, 0, 125}, {2400, 1400, 7.0 / 3, 266, 0},
    {400, 300, 0.5, 0, 0},
};

TEST(LetterboxTest, ThePictureFillsTheWindowCentredAndEveryPointMapsBackToItsPixel) {
  for (const WindowSize& size : Sizes) {
    SCOPED_TRACE(std::to_string(size.Width) + "x" + std::to_string(size.Height));
    const Letterbox box = FitPicture(size.Width, size.Height, 800, 600);
    EXPECT_DOUBLE_EQ(box.Scale, size.Scale);
    EXPECT_EQ(box.Left, size.Left);
    EXPECT_EQ(box.Top, size.Top);
    EXPECT_LE(box.Left + box.Width, size.Width);
    EXPECT_LE(box.Top + box.Height, size.Height);
    // Every window pixel over the picture lands on the picture pixel drawn there.
    for (int wx = box.Left; wx < box.Left + box.Width; ++wx) {
      const int px = box.ToPicture(wx + 0.5, box.Top + 0.5).X;
      ASSERT_GE(px, 0);
      ASSERT_LT(px, 800);
      ASSERT_LE(box.Left + px * box.Scale, wx + 0.5);
      ASSERT_GT(box.Left + (px + 1) * box.Scale, wx + 0.5);
    }
    for (int wy = box.Top; wy < box.Top + box.Height; ++wy) {
      const int py = box.ToPicture(box.Left + 0.5, wy + 0.5).Y;
      ASSERT_GE(py, 0);
      ASSERT_LT(py, 600);
    }
    // A point on a bar is outside the picture.
    if (box.Left > 0) {
      EXPECT_LT(box.ToPicture(box.Left - 1, size.Height / 2).X, 0);
    }
    if (box.Top > 0) {
      EXPECT_LT(box.ToPicture(size.Width / 2, box.Top - 1).Y, 0);
    }
  }
}

TEST(LetterboxTest, AtAWholeScaleEachPictureRectangleCoversExactlyItsWindowPixels) {
  const Letterbox box = FitPicture(2400, 1900, 800, 600);
  ASSERT_EQ(box.Scale, 3);
  EXPECT_EQ(box.ToWindow(Rect{10, 20, 30, 40}), (Rect{box.Left + 30, box.Top + 60, box.Left + 90, box.Top + 120}));
  EXPECT_EQ(box.ToPicture(box.Left + 30, box.Top + 60).X, 10);
  EXPECT_EQ(box.ToPicture(box.Left + 29.9, box.Top + 60).X, 9);
}

}  // namespace
}  // namespace tess::test
