#include "desktop/qttext/TextPainter.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <string>

#include "platform/Bitmap.h"

namespace tess {
namespace {

constexpr int Cell = 16;  // one full-width character of the 12-point face, in pixels

// White 12-point text on black, as the story draws its pages.
Bitmap Painted(const std::string& text, int x = 4) {
  Bitmap canvas(200, 24, Black);
  canvas.Font.SizePt = 12;
  canvas.Font.Colour = White;
  PaintText(canvas, x, 2, text);
  return canvas;
}

bool Inked(const Bitmap& canvas, int x, int y) { return canvas.Pixel(x, y) != Black; }

// The row with the most ink between two columns: the middle of a dash's stroke.
int FullestRow(const Bitmap& canvas, int left, int right) {
  int best = 0, bestCount = -1;
  for (int y = 0; y < canvas.Height(); ++y) {
    int count = 0;
    for (int x = left; x < right; ++x) count += Inked(canvas, x, y);
    if (count > bestCount) best = y, bestCount = count;
  }
  return best;
}

struct DashRun {
  const char* name;
  const char* text;
  int characters;
};

class DashRunTest : public ::testing::TestWithParam<DashRun> {};

TEST_P(DashRunTest, IsOneUnbrokenBar) {
  const DashRun& run = GetParam();
  const int left = 4, right = left + Cell * run.characters;
  const Bitmap canvas = Painted(run.text, left);
  const int row = FullestRow(canvas, left, right);
  int first = right, last = left - 1;
  for (int x = left; x < right; ++x)
    if (Inked(canvas, x, row)) first = std::min(first, x), last = std::max(last, x);
  ASSERT_LT(first, last) << "no dash drawn";
  EXPECT_GE(last - first + 1, Cell * run.characters - 4) << "the bar spans the whole run";
  for (int x = first; x <= last; ++x) EXPECT_TRUE(Inked(canvas, x, row)) << "a gap at column " << x;
}

INSTANTIATE_TEST_SUITE_P(Dashes, DashRunTest,
                         ::testing::Values(DashRun{"HorizontalBars", "――", 2}, DashRun{"FourBars", "――――", 4},
                                           DashRun{"EmDashes", "——", 2}, DashRun{"BoxLines", "──", 2},
                                           DashRun{"BeforeAStop", "――。", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// The characters around a run stand exactly where the whole line would put them.
TEST(TextPainterTest, TextAroundADashRunKeepsItsPlace) {
  const Bitmap line = Painted("あ――い");
  const Bitmap before = Painted("あ");
  const Bitmap after = Painted("い", 4 + 3 * Cell);
  for (int y = 0; y < line.Height(); ++y) {
    for (int x = 4; x < 4 + Cell; ++x) EXPECT_EQ(line.Pixel(x, y), before.Pixel(x, y)) << x << ", " << y;
    for (int x = 4 + 3 * Cell; x < 4 + 4 * Cell; ++x) EXPECT_EQ(line.Pixel(x, y), after.Pixel(x, y)) << x << ", " << y;
  }
}

// The window repaints only what a canvas reports as changed, so the report must hold every pixel
// the text inked, with and without an opaque background, and with a dash run in the line.
TEST(TextPainterTest, TheChangedRectangleHoldsEveryInkedPixel) {
  for (const bool opaque : {false, true})
    for (const char* text : {"Ag「わたしの番」", "あ――い", "y"}) {
      SCOPED_TRACE(std::string(text) + (opaque ? ", opaque" : ""));
      Bitmap canvas(200, 40, Black);
      canvas.Font.SizePt = 14;
      canvas.Font.Colour = White;
      canvas.Font.BackColour = 0x202020;
      canvas.Font.Opaque = opaque;
      canvas.TakeChanged();
      PaintText(canvas, 10, 12, text);
      const Rect changed = canvas.TakeChanged();
      int inked = 0;
      for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
          if (canvas.Pixel(x, y) != Black) {
            ++inked;
            EXPECT_FALSE(changed.Intersect({x, y, x + 1, y + 1}).Empty()) << x << ", " << y;
          }
      EXPECT_GT(inked, 0);
    }
}

}  // namespace
}  // namespace tess

// Qt draws text only with a GUI application; no display is needed.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
