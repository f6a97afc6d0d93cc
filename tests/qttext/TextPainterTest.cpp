#include "desktop/qttext/TextPainter.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <string>
#include <utility>
#include <vector>

#include "platform/Bitmap.h"

namespace tess {
namespace {

constexpr int Cell = 16;  // one full-width character of the 12-point face, in pixels

// White text on black, as the story draws its pages.
Bitmap Painted(const std::string& text, int x = 4, int sizePt = 12) {
  Bitmap canvas(200, 24, Black);
  canvas.Font.SizePt = sizePt;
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

// The characters around a run stand exactly where the whole line would put them, on whole pixels
// even where the line puts them between two (half-width characters are 9.5 pixels wide at 14 pt).
struct TextAroundARun {
  const char* name;
  int sizePt;
  const char* before;
  const char* run;
  const char* after;
};

class DashRunPlaceTest : public ::testing::TestWithParam<TextAroundARun> {};

TEST_P(DashRunPlaceTest, TextAroundItKeepsItsPlace) {
  const TextAroundARun& c = GetParam();
  TextStyle style;
  style.SizePt = c.sizePt;
  const int afterX = 4 + TextWidth(style, std::string(c.before) + c.run);
  const Bitmap line = Painted(std::string(c.before) + c.run + c.after, 4, c.sizePt);
  const Bitmap before = Painted(c.before, 4, c.sizePt);
  const Bitmap after = Painted(c.after, afterX, c.sizePt);
  for (int y = 0; y < line.Height(); ++y) {
    for (int x = 0; x < 4 + TextWidth(style, c.before); ++x) EXPECT_EQ(line.Pixel(x, y), before.Pixel(x, y)) << x << ", " << y;
    for (int x = afterX; x < line.Width(); ++x) EXPECT_EQ(line.Pixel(x, y), after.Pixel(x, y)) << x << ", " << y;
  }
}

INSTANTIATE_TEST_SUITE_P(Dashes, DashRunPlaceTest,
                         ::testing::Values(TextAroundARun{"FullWidth", 12, "あ", "――", "い"},
                                           TextAroundARun{"AfterAHalfPixel", 14, "a", "――", "bい"},
                                           TextAroundARun{"BetweenHalfPixels", 14, "ab1", "—", "c"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The opaque background fills the cell, which is as wide as TextWidth says (the script checker
// measures lines with it), trailing spaces and dash runs included.
TEST(TextPainterTest, TheOpaqueCellIsTextWidthWide) {
  for (const int size : {12, 14})
    for (const char* text : {"Ag「わたしの番」", "ab  ", "a――b", "▼"}) {
      SCOPED_TRACE(std::string(text) + ", " + std::to_string(size) + " pt");
      Bitmap canvas(200, 30, Black);
      canvas.Font.SizePt = size;
      canvas.Font.Colour = 0x202020;
      canvas.Font.BackColour = 0x202020;
      canvas.Font.Opaque = true;
      PaintText(canvas, 10, 2, text);
      int filled = 0;
      for (int x = 0; x < canvas.Width(); ++x) filled += canvas.Pixel(x, 2) != Black;
      EXPECT_EQ(filled, TextWidth(canvas.Font, text));
    }
}

// Warming the glyphs changes nothing that is drawn: the same pixels and the same changed
// rectangle before and after, at both sizes, for characters no other test draws (one of them
// beyond the 16-bit range, one a dash, and at 14 pt some half a pixel off the pixel grid, after a
// half-width character).
TEST(TextPainterTest, PreparedGlyphsDrawAsBefore) {
  const std::vector<std::string> lines = {"ｶ鬱蘊𠮷ﾞ", "", "Qz―鷗、ﾟ"};
  auto drawn = [&](int size) {
    Bitmap canvas(300, 60, Black);
    canvas.Font.SizePt = size;
    canvas.Font.Colour = White;
    std::vector<Rect> changed;
    for (size_t i = 0; i < lines.size(); ++i) {
      PaintText(canvas, 5, 2 + 20 * static_cast<int>(i), lines[i]);
      changed.push_back(canvas.TakeChanged());
    }
    return std::pair(canvas, changed);
  };
  const auto cold12 = drawn(12), cold14 = drawn(14);
  PrepareGlyphs(lines);
  for (const auto& [size, cold] : {std::pair(12, &cold12), std::pair(14, &cold14)}) {
    SCOPED_TRACE(std::to_string(size) + " pt");
    const auto warm = drawn(size);
    EXPECT_TRUE(warm.first == cold->first);
    EXPECT_EQ(warm.second, cold->second);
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
