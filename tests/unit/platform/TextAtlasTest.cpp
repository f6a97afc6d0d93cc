// The atlas file and the painter's own rules; that it draws what Qt draws is held by the Qt tests
// (tests/qttext/AtlasPainterTest.cpp) over every text the game can draw.
#include <gtest/gtest.h>

#include <string>

#include "platform/AtlasTextPainter.h"
#include "platform/Bitmap.h"
#include "platform/TextAtlas.h"

namespace tess {
namespace {

// "A" at 12 points: one glyph of two by two pixels, fully and half covered, one pixel right of
// and below the cell's corner.
TextAtlas SmallAtlas() {
  TextAtlas atlas;
  atlas.Face = TextStyle().Face;
  atlas.Glyphs.push_back({2, 2, {255, 128, 0, 255}});
  atlas.Texts[{12, "A"}] = AtlasText{8, 16, Rect{-1, -1, 9, 17}, {{0, 1, 1}}};
  return atlas;
}

TEST(TextAtlasTest, ReadsBackWhatItWrote) {
  const TextAtlas atlas = SmallAtlas();
  EXPECT_EQ(ParseTextAtlas(SerialiseTextAtlas(atlas)), atlas);
}

TEST(TextAtlasTest, RefusesEveryCutAndAWrongGlyph) {
  const std::vector<uint8_t> bytes = SerialiseTextAtlas(SmallAtlas());
  for (size_t n = 0; n < bytes.size(); ++n)
    EXPECT_THROW(ParseTextAtlas(std::span(bytes).first(n)), TextAtlasError) << n;
  std::vector<uint8_t> longer = bytes;
  longer.push_back(0);
  EXPECT_THROW(ParseTextAtlas(longer), TextAtlasError);
  TextAtlas wrongGlyph = SmallAtlas();
  wrongGlyph.Texts.begin()->second.Marks[0].Glyph = 1;
  EXPECT_THROW(ParseTextAtlas(SerialiseTextAtlas(wrongGlyph)), TextAtlasError);
}

TEST(TextAtlasTest, BlendsTheCoverageAndFillsAnOpaqueCell) {
  const AtlasTextPainter painter(SmallAtlas());
  Bitmap canvas(12, 20, White);
  canvas.Font.Colour = Black;
  canvas.Font.Opaque = true;
  canvas.Font.BackColour = 0x0000FF;
  canvas.TakeChanged();
  painter.Paint(canvas, 2, 3, "A");
  EXPECT_EQ(canvas.Pixel(2, 3), 0x0000FFu);   // the cell, filled
  EXPECT_EQ(canvas.Pixel(3, 4), Black);       // full coverage
  EXPECT_EQ(canvas.Pixel(4, 4), 0x00007Fu);   // half: 255 * 127 / 255 of the blue is left
  EXPECT_EQ(canvas.Pixel(3, 5), 0x0000FFu);   // none
  EXPECT_EQ(canvas.Pixel(10, 3), White);      // past the cell
  EXPECT_EQ(canvas.TakeChanged(), (Rect{1, 2, 11, 20}));
}

TEST(TextAtlasTest, ATextOrFaceItLacksIsAnErrorThatNamesIt) {
  const AtlasTextPainter painter(SmallAtlas());
  Bitmap canvas(20, 20);
  try {
    painter.Paint(canvas, 0, 0, "B");
    FAIL() << "no error";
  } catch (const TextAtlasError& e) {
    EXPECT_NE(std::string(e.what()).find("「B」"), std::string::npos) << e.what();
  }
  canvas.Font.SizePt = 14;
  EXPECT_THROW(painter.Paint(canvas, 0, 0, "A"), TextAtlasError);
  canvas.Font.SizePt = 12;
  canvas.Font.Face = "IPAPGothic";
  EXPECT_THROW(painter.Paint(canvas, 0, 0, "A"), TextAtlasError);
  Bitmap empty;
  painter.Paint(empty, 0, 0, "B");  // nothing to draw on, nothing to look up
}

TEST(TextAtlasTest, NamesTheTextsItLacks) {
  TextAtlas atlas = SmallAtlas();
  atlas.Texts[{14, "A"}] = atlas.Texts[{12, "A"}];
  atlas.Texts[{12, "C"}] = atlas.Texts[{12, "A"}];  // at one size only
  const AtlasTextPainter painter(atlas);
  EXPECT_EQ(painter.Lacking({"A", "", "B", "C"}), (std::vector<std::string>{"B", "C"}));
}

// Whatever part of the glyph falls on the canvas is drawn, and nothing else.
TEST(TextAtlasTest, ClipsAtEveryEdge) {
  const AtlasTextPainter painter(SmallAtlas());
  const Rgb drawn[] = {Black, 0x7F7F7F, White, Black};  // the glyph's four pixels, black on white
  for (const auto& [x, y] : {std::pair(-2, -2), std::pair(-1, 0), std::pair(3, 3), std::pair(2, 2), std::pair(-100, 50)}) {
    Bitmap canvas(4, 4, White);
    canvas.Font.Colour = Black;
    painter.Paint(canvas, x, y, "A");
    for (int py = 0; py < 4; ++py)
      for (int px = 0; px < 4; ++px) {
        const int dx = px - x - 1, dy = py - y - 1;
        const bool inGlyph = dx >= 0 && dx < 2 && dy >= 0 && dy < 2;
        EXPECT_EQ(canvas.Pixel(px, py), inGlyph ? drawn[dy * 2 + dx] : White) << x << ", " << y << ": " << px << ", " << py;
      }
  }
}

}  // namespace
}  // namespace tess
