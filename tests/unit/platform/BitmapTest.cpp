/*
 * Checks the drawing surface that the rest of the program paints on: its pixel format, clipping,
 * copying, scaling and see-through drawing, and the rectangle it reports as changed. Small
 * pictures are written as strings, one letter a pixel: Drawn turns a string into a surface and
 * Picture turns it back, so a failure shows both images as text. Rectangles are given as left,
 * top, right and bottom, with right and bottom exclusive.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Bitmap.h"

namespace tess {
namespace {

// A surface whose every pixel has its own colour, so a misplaced copy shows.
Bitmap Numbered(int width, int height, Rgb base = 0x100000) {
  // Colours stay distinct while the width is at most 16; beyond that, x would run into the next
  // row's numbers.
  Bitmap b(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) b.SetPixel(x, y, base + static_cast<Rgb>(y * 16 + x));
  return b;
}

// One letter a pixel, rows separated by '|': a picture in a test reads like a picture.
Bitmap Drawn(const std::string& rows) {
  // Starting with one empty line gives text without a '|' its single row. The first row sets the
  // width, so the others must be at least as long, or the loop below would read past their ends.
  std::vector<std::string> lines(1);
  for (char c : rows) {
    if (c == '|')
      lines.emplace_back();
    else
      lines.back().push_back(c);
  }
  Bitmap b(static_cast<int>(lines[0].size()), static_cast<int>(lines.size()));
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) b.SetPixel(x, y, static_cast<Rgb>(lines[y][x]));
  return b;
}

// Keeps only the low byte of each colour, which is enough for surfaces drawn with letters.
std::string Picture(const Bitmap& b) {
  std::string s;
  for (int y = 0; y < b.Height(); ++y) {
    if (y > 0) s += '|';
    for (int x = 0; x < b.Width(); ++x) s += static_cast<char>(b.Pixel(x, y));
  }
  return s;
}

TEST(BitmapTest, NewSurfacesAreFilledAndOpaque) {
  const Bitmap b(3, 2, 0x123456);
  EXPECT_EQ(b.Width(), 3);
  EXPECT_EQ(b.Height(), 2);
  // Each stored pixel has 0xFF in its fourth byte, although the colour passed in has none.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(b.Data()[i], 0xFF123456u);
  EXPECT_EQ(Bitmap(1, 1).Pixel(0, 0), White);
  EXPECT_TRUE(Bitmap().IsEmpty());
  // A negative size gives an empty surface, just as the default constructor does.
  EXPECT_TRUE(Bitmap(-4, 3).IsEmpty());
}

TEST(BitmapTest, SetSizeRefillsAndZeroEmpties) {
  Bitmap b = Numbered(2, 2);
  // The old pixels are not kept, even where the old and new sizes overlap.
  b.SetSize(3, 1, Black);
  EXPECT_EQ(b, Bitmap(3, 1, Black));
  b.Clear();
  EXPECT_TRUE(b.IsEmpty());
  EXPECT_EQ(b.Pixel(0, 0), 0u);
}

TEST(BitmapTest, PixelsOutsideReadAsZeroAndIgnoreWrites) {
  Bitmap b(2, 2, 0xABCDEF);
  // Both coordinates have to be checked, not just the offset made from them: (2, 0) has offset 2,
  // which is pixel (0, 1) on this surface. The extreme values would overflow such an offset.
  for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {2, 0}, {0, 2}, {INT_MIN, INT_MAX}}) {
    EXPECT_EQ(b.Pixel(x, y), 0u);
    b.SetPixel(x, y, Black);
  }
  EXPECT_EQ(b, Bitmap(2, 2, 0xABCDEF));
}

TEST(BitmapTest, SetPixelKeepsTheFourthByteOpaque) {
  Bitmap b(1, 1);
  // Writing through Data sets the raw value, here with a zero fourth byte that SetPixel must
  // replace.
  b.Data()[0] = 0x00000000;
  b.SetPixel(0, 0, 0x7F112233);  // a stray high byte in the colour is not a pixel's fourth byte
  EXPECT_EQ(b.Data()[0], 0xFF112233u);
  EXPECT_EQ(b.Pixel(0, 0), 0x112233u);
}

TEST(BitmapTest, FillIsClippedToTheSurface) {
  Bitmap b = Drawn("....|....|....");
  // Clipped to the 4x3 surface this becomes {0, 1, 2, 3}: two pixels in each of the lower two
  // rows.
  b.Fill({-5, 1, 2, 99}, 'x');
  EXPECT_EQ(Picture(b), "....|xx..|xx..");
  b.Fill({3, 0, 2, 3}, 'y');  // empty: nothing
  EXPECT_EQ(Picture(b), "....|xx..|xx..");
}

TEST(BitmapTest, CopyRectCopiesWholePixelValues) {
  Bitmap src(2, 1);
  // The fourth bytes 0x12 and 0x00 must survive the copy, whereas SetPixel would force them to
  // 0xFF.
  src.Data()[0] = 0x12345678;
  src.Data()[1] = 0x00ABCDEF;
  Bitmap dst(3, 1, Black);
  dst.CopyRect({1, 0, 3, 1}, src, {0, 0, 2, 1});
  EXPECT_EQ(dst.Data()[0], PixelOf(Black));
  EXPECT_EQ(dst.Data()[1], 0x12345678u);
  EXPECT_EQ(dst.Data()[2], 0x00ABCDEFu);
}

TEST(BitmapTest, CopyRectLeavesPixelsWithoutASourceUnchanged) {
  const Bitmap src = Drawn("ab|cd");
  struct Case {
    const char* name;
    Rect dst, from;
    const char* expected;
  };
  // Cutting the source must not shift what remains. With the source starting at (-1, -1) and the
  // destination at (1, 1), pixel a at (0, 0) lands on (2, 2), just as it would without the cut.
  const Case cases[] = {
      {"fully inside", {1, 1, 3, 3}, {0, 0, 2, 2}, "....|.ab.|.cd.|...."},
      {"source sticks out right and below", {0, 0, 3, 3}, {1, 1, 4, 4}, "d...|....|....|...."},
      {"source sticks out left and above", {1, 1, 4, 4}, {-1, -1, 2, 2}, "....|....|..ab|..cd"},
      {"source wholly outside", {0, 0, 2, 2}, {5, 5, 7, 7}, "....|....|....|...."},
      {"destination partly off the surface", {-1, 3, 1, 5}, {0, 0, 2, 2}, "....|....|....|b..."},
      {"destination wholly off the surface", {10, 0, 12, 2}, {0, 0, 2, 2}, "....|....|....|...."},
      {"empty source rectangle", {0, 0, 2, 2}, {1, 1, 1, 1}, "....|....|....|...."},
      {"inverted destination rectangle", {2, 2, 0, 0}, {0, 0, 2, 2}, "....|....|....|...."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bitmap dst = Drawn("....|....|....|....");
    dst.CopyRect(c.dst, src, c.from);
    EXPECT_EQ(Picture(dst), c.expected);
  }
}

TEST(BitmapTest, CopyRectScalesToNearestPixels) {
  const Bitmap src = Drawn("ab|cd");
  Bitmap up = Drawn("....|....|....|....");
  up.CopyRect({0, 0, 4, 4}, src, src.Bounds());
  // Each source pixel becomes a 2x2 block.
  EXPECT_EQ(Picture(up), "aabb|aabb|ccdd|ccdd");

  Bitmap wide = Drawn("......|......");
  wide.CopyRect({0, 0, 6, 1}, src, {0, 0, 2, 1});
  EXPECT_EQ(Picture(wide), "aaabbb|......");

  const Bitmap big = Drawn("abcd|efgh|ijkl|mnop");
  Bitmap down = Drawn("..|..");
  down.CopyRect(down.Bounds(), big, big.Bounds());
  // The source is sampled at the centre of each destination pixel: x = 0 gives 0.5 * 4 / 2 = 1 and
  // x = 1 gives 3, hence f and h. Sampling at the corners would give a and c.
  EXPECT_EQ(Picture(down), "fh|np");
}

TEST(BitmapTest, ScaledCopyLeavesPixelsWithoutASourceUnchanged) {
  const Bitmap src = Drawn("ab|cd");
  Bitmap dst = Drawn("....|....|....|....");
  // The scale comes from the full rectangles, 8 wide from 4, before anything is clipped. Columns
  // -2 and -1 show a and are off the surface, 0 and 1 show b, and 2 to 5 have no source.
  dst.CopyRect({-2, 0, 6, 4}, src, {0, 0, 4, 2});  // the source's right half lies outside src
  EXPECT_EQ(Picture(dst), "bb..|bb..|dd..|dd..");
}

TEST(BitmapTest, CopyRectWithinOneSurfaceHandlesOverlap) {
  Bitmap b = Drawn("abcd|efgh");
  // Copying from left to right in place would read pixels it had just written and smear the row
  // into aaaa.
  b.CopyRect({1, 0, 4, 2}, b, {0, 0, 3, 2});
  EXPECT_EQ(Picture(b), "aabc|eefg");
  // Moves the picture up and left by one. The last column and the bottom row get no source pixel
  // and keep what they had.
  b.Draw(-1, -1, b);
  EXPECT_EQ(Picture(b), "efgc|eefg");
}

TEST(BitmapTest, DrawClipsAtEveryEdgeAndFarAway) {
  const Bitmap src = Drawn("ab|cd");
  struct Case {
    int x, y;
    const char* expected;
  };
  // At the extreme positions, x plus the width no longer fits an int. INT_MAX - 1 is already too
  // large for a width of 2, so clipping must not rely on that sum in int.
  const Case cases[] = {
      {1, 0, ".ab|.cd|..."},     {-1, -1, "d..|...|..."},  {2, 2, "...|...|..a"},
      {-2, 0, "...|...|..."},    {3, 0, "...|...|..."},    {0, -2, "...|...|..."},
      {INT_MIN, INT_MIN, "...|...|..."}, {INT_MAX, INT_MAX, "...|...|..."}, {INT_MAX - 1, 0, "...|...|..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
    Bitmap dst = Drawn("...|...|...");
    dst.Draw(c.x, c.y, src);
    EXPECT_EQ(Picture(dst), c.expected);
  }
}

TEST(BitmapTest, DrawTransparentKeysOnExactlyTheColour) {
  Bitmap src = Drawn("kak|bkc");
  src.SetPixel(1, 0, 'l');  // one off the key: drawn
  // This write leaves the fourth byte 0, so comparing whole pixel values would miss the key.
  src.Data()[0] = 'k';      // the key with a different fourth byte: still left out
  Bitmap dst = Drawn("....|....");
  dst.DrawTransparent(1, 0, src, 'k');
  EXPECT_EQ(Picture(dst), "..l.|.b.c");
}

TEST(BitmapTest, DrawTransparentClips) {
  const Bitmap src = Drawn("ab|cd");
  Bitmap dst = Drawn("...|...");
  // Column 0 of the source falls off the left edge and row 1 off the bottom, which leaves just b.
  dst.DrawTransparent(-1, 1, src, 'a');
  EXPECT_EQ(Picture(dst), "...|b..");
  dst.DrawTransparent(INT_MAX, INT_MIN, src, 'a');
  EXPECT_EQ(Picture(dst), "...|b..");
}

TEST(BitmapTest, StretchDrawScalesTheWholeSource) {
  const Bitmap src = Drawn("ab|cd");
  Bitmap dst = Drawn("....|....");
  // Gives what CopyRect gives when its source rectangle is the full bounds of the source.
  dst.StretchDraw({0, 0, 4, 2}, src);
  EXPECT_EQ(Picture(dst), "aabb|ccdd");
}

// The window repaints what a surface reports as changed, so each operation must report at least
// the pixels it wrote (clipped to the surface), and nothing when it wrote none.
TEST(BitmapTest, EachOperationReportsTheRectangleItWrote) {
  const Bitmap src = Numbered(4, 3);
  struct Case {
    const char* name;
    void (*draw)(Bitmap& b, const Bitmap& src);
    // The exact rectangle expected. The copy from {2, 2, 5, 4} finds only columns 2 and 3 of row 2
    // in the 4x3 source, hence {0, 0, 2, 1}. The transparent draw reports its clipped rectangle,
    // although the pixel at its corner is left out as the key. Two separate pixels are joined into
    // the one rectangle that holds both.
    Rect changed;
  } const cases[] = {
      {"a pixel", [](Bitmap& b, const Bitmap&) { b.SetPixel(2, 1, Black); }, {2, 1, 3, 2}},
      {"a pixel outside", [](Bitmap& b, const Bitmap&) { b.SetPixel(9, 1, Black); }, {}},
      {"a fill over the edge", [](Bitmap& b, const Bitmap&) { b.Fill({4, -2, 9, 2}, Black); }, {4, 0, 6, 2}},
      {"a copy", [](Bitmap& b, const Bitmap& s) { b.CopyRect({1, 1, 3, 3}, s, {0, 0, 2, 2}); }, {1, 1, 3, 3}},
      {"a copy whose source leaves its picture",
       [](Bitmap& b, const Bitmap& s) { b.CopyRect({0, 0, 3, 2}, s, {2, 2, 5, 4}); }, {0, 0, 2, 1}},
      {"a scaled copy", [](Bitmap& b, const Bitmap& s) { b.CopyRect({0, 0, 6, 4}, s, {0, 0, 2, 2}); }, {0, 0, 6, 4}},
      {"a draw over the corner", [](Bitmap& b, const Bitmap& s) { b.Draw(-2, 2, s); }, {0, 2, 2, 4}},
      {"a draw outside", [](Bitmap& b, const Bitmap& s) { b.Draw(6, 0, s); }, {}},
      {"a transparent draw", [](Bitmap& b, const Bitmap& s) { b.DrawTransparent(3, 1, s, s.Pixel(0, 0)); }, {3, 1, 6, 4}},
      {"two draws", [](Bitmap& b, const Bitmap&) { b.SetPixel(0, 0, Black); b.SetPixel(5, 3, Black); }, {0, 0, 6, 4}},
      {"a resize", [](Bitmap& b, const Bitmap&) { b.SetSize(2, 2); }, {0, 0, 2, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bitmap b(6, 4);
    // Drops whatever creating the surface reported, so that the next call returns just the
    // operation's own rectangle.
    b.TakeChanged();
    c.draw(b, src);
    EXPECT_EQ(b.TakeChanged(), c.changed);
    // Taking the rectangle also resets it; otherwise the next event would repaint the same area
    // again.
    EXPECT_TRUE(b.TakeChanged().Empty()) << "taken once";
  }
}

}  // namespace
}  // namespace tess
