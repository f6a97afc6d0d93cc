/*
 * Tests the drawing operations that combine pictures with the game's two canvases, ImageBa for the
 * screen and BackBuffer for the picture being prepared: masked blending, shading, number cells,
 * sprites, the wipe and text. BlendThroughMask is called directly on tiny bitmaps. The other tests
 * go through a booted game, whose pictures must be in the archive before BootToTitle, and read
 * single pixels at the edges of the area drawn. Text is checked through the calls the host
 * records.
 */
#include "gfx/Compositing.h"

#include <gtest/gtest.h>

#include "platform/Errors.h"
#include "platform/Picture.h"
#include "support/GameFixture.h"

namespace tess::test {
namespace {

// An 8-bit mask whose stored bytes are the given weights, one row.
Picture MaskRow(std::vector<uint8_t> weights) {
  Picture mask;
  mask.PixelWidth = static_cast<int>(weights.size());
  mask.PixelHeight = 1;
  mask.BitDepth = 8;
  mask.RowBytes = static_cast<int>(weights.size());
  // The move comes last because the sizes above are read from weights, which it empties.
  mask.StoredRows = std::move(weights);
  return mask;
}

TEST(BlendThroughMask, WeighsEachChannelWithIntegerArithmetic) {
  struct Case {
    uint8_t target, source, weight, expected;
  };
  // Weights 0 and 255 must give back the target and the source exactly. In the last case (10 * 155
  // + 20 * 100) / 255 is 13.92, and the expected 13 shows that the fraction is dropped, not
  // rounded.
  const Case cases[] = {{0, 255, 128, 128}, {255, 0, 1, 254}, {77, 200, 0, 77}, {77, 200, 255, 200}, {10, 20, 100, 13}};
  for (const Case& c : cases) {
    Bitmap target(1, 1, c.target * 0x010101u);
    // Pixel() leaves the fourth byte out, so the test marks it here and reads it back through
    // Row().
    target.Row(0)[0] = (target.Row(0)[0] & 0x00FFFFFFu) | 0x5A000000u;
    const Bitmap source(1, 1, c.source * 0x010101u);
    BlendThroughMask(target, 0, 0, source, MaskRow({c.weight}));
    EXPECT_EQ(target.Pixel(0, 0), c.expected * 0x010101u) << int(c.target) << " " << int(c.source) << " " << int(c.weight);
    EXPECT_EQ(target.Row(0)[0] >> 24, 0x5Au) << "the fourth byte is never written";
  }
}

TEST(BlendThroughMask, TouchesOnlyTheOverlapWithTheTarget) {
  const Bitmap source(4, 1, White);
  const Picture mask = MaskRow({255, 255, 255, 255});
  Bitmap target(6, 1, Black);
  // Four columns placed at x = 4 on a target 6 wide reach columns 4 to 7, of which only 4 and 5
  // exist.
  BlendThroughMask(target, 4, 0, source, mask);  // over the right edge
  EXPECT_EQ(target.Pixel(3, 0), Black);
  EXPECT_EQ(target.Pixel(4, 0), White);
  EXPECT_EQ(target.Pixel(5, 0), White);
  const Bitmap before = target;
  // At x = -10 the source covers columns -10 to -7, and row 5 lies below a target one row high.
  BlendThroughMask(target, -10, 0, source, mask);  // wholly outside
  BlendThroughMask(target, 0, 5, source, mask);
  EXPECT_TRUE(target == before);
}

// The mask has no weights for the picture's columns 2 and 3, so the blend throws instead of
// reading past the stored rows.
TEST(BlendThroughMask, RefusesAMaskSmallerThanItsPicture) {
  Bitmap target(4, 1);
  EXPECT_THROW(BlendThroughMask(target, 0, 0, Bitmap(4, 1), MaskRow({255, 255})), BitmapError);
}

class CompositingTest : public GameTest {};

// Each channel becomes value * 80 / 255 with the fraction dropped: 100 gives 31.4 and so 31, 200
// gives 62.7 and so 62, 255 gives 80. The rectangle's right and bottom edges are exclusive, so it
// covers just the two pixels set here.
TEST_F(CompositingTest, ShadeDarkensToEightyOverTwoFiftyFive) {
  BootToTitle();
  g().BackBuffer->SetPixel(10, 10, White);
  g().BackBuffer->SetPixel(11, 10, 0x64C8FF);  // (100, 200, 255)
  const Bitmap back = *g().BackBuffer;
  g().Gfx.ShadeRect({10, 10, 12, 11}, false);
  EXPECT_EQ(g().ImageBa.Pixel(10, 10), Rgb{0x505050});
  EXPECT_EQ(g().ImageBa.Pixel(11, 10), Rgb{0x1F3E50});  // (31, 62, 80)
  EXPECT_TRUE(*g().BackBuffer == back) << "mode 1 leaves BackBuffer alone";
  // The first call left this pixel of BackBuffer white, so a single shade brings it to 0x50.
  g().Gfx.ShadeRect({10, 10, 12, 11}, true);
  EXPECT_EQ(g().BackBuffer->Pixel(10, 10), Rgb{0x505050});
}

// Picture 3 is a row of eleven cells 15 pixels wide, 165 in all: the digits 0 to 9, then a blank
// at 150. A number takes two cells, so 42 is drawn from x = 60 and x = 30 of the sheet. The two
// pixels checked are the first of the tens cell and the last of the units cell, at 300 + 15 + 14 =
// 329.
TEST_F(CompositingTest, NumbersUseTheBlankCellForALeadingZeroAndStopAtNinetyNine) {
  archive.SetPicture(3, CoordinatePicture(165, 23));
  BootToTitle();
  struct Case {
    int value, tensCell, unitsCell;
  };
  for (const Case c : {Case{7, 10, 7}, Case{0, 10, 0}, Case{42, 4, 2}, Case{100, 9, 9}, Case{250, 9, 9}}) {
    g().Gfx.DrawNumber(300, 400, c.value, false);
    EXPECT_EQ(g().ImageBa.Pixel(300, 400), CoordinateColour(15 * c.tensCell, 0)) << c.value;
    EXPECT_EQ(g().ImageBa.Pixel(329, 422), CoordinateColour(15 * c.unitsCell + 14, 22)) << c.value;
  }
}

TEST_F(CompositingTest, APartOfTheSourceOutsideItsPictureLeavesTheTargetAlone) {
  archive.SetPicture(3, CoordinatePicture(152, 23));  // too narrow for the blank cell at 150..164
  BootToTitle();
  g().ImageBa.Fill({0, 0, 800, 600}, 0x112233);
  g().Gfx.DrawNumber(100, 100, 5, false);
  // Of the blank cell only columns 150 and 151 exist, and they land on 100 and 101. From 102 the
  // background stays, and the units cell, 5 * 15 = 75 on the sheet, is drawn as usual at 115.
  EXPECT_EQ(g().ImageBa.Pixel(101, 100), CoordinateColour(151, 0));
  EXPECT_EQ(g().ImageBa.Pixel(102, 100), Rgb{0x112233});
  EXPECT_EQ(g().ImageBa.Pixel(115, 100), CoordinateColour(75, 0));
}

// The colour in the sheet's corner, here 0xFF00FF, is the one left out. The comparison is by
// colour alone, so position within the figure does not matter.
TEST_F(CompositingTest, SpriteLeavesOutEveryPixelOfTheCornerColourEvenInsideTheFigure) {
  Bitmap sheet(4, 4, 0xFF00FF);
  sheet.SetPixel(1, 1, 0x00FF00);
  sheet.SetPixel(2, 2, 0x00FF00);
  archive.SetPicture(10, sheet);
  BootToTitle();
  g().ImageBa.Fill(WholeScreen, Black);
  g().Gfx.DrawSprite({0, 0, 4, 4}, {10, 10, 14, 14}, 10, false);
  EXPECT_EQ(g().ImageBa.Pixel(10, 10), Black);
  EXPECT_EQ(g().ImageBa.Pixel(11, 11), Rgb{0x00FF00});
  EXPECT_EQ(g().ImageBa.Pixel(12, 11), Black) << "a key-coloured pixel inside the figure is left out too";
}

// 525 + 278 = 803, so the last three columns fall off the screen. Downwards the portrait ends at
// 20 + 480 = 500, which makes row 499 its last.
TEST_F(CompositingTest, MaskedPortraitOverTheRightEdgeIsCutByTheScreen) {
  archive.SetPicture(28, Solid(278, 480, 0x0000FF));
  archive.SetMask(31, 278, 480, 255);
  BootToTitle();
  g().ImageBa.Fill(WholeScreen, Black);
  g().Gfx.DrawMasked(525, 20, 28, 31, g().ImageBa);
  EXPECT_EQ(g().ImageBa.Pixel(524, 20), Black);
  EXPECT_EQ(g().ImageBa.Pixel(525, 20), Rgb{0x0000FF});
  EXPECT_EQ(g().ImageBa.Pixel(799, 499), Rgb{0x0000FF});
  EXPECT_EQ(g().ImageBa.Pixel(799, 500), Black);
}

// The screen is wiped in 800 / 32 = 25 bands. Step n copies the band that starts at (n - 1) * 32
// and blends the one after it, so step 1 copies columns 0 to 31 and blends 32 to 63.
TEST_F(CompositingTest, WipeStepCopiesItsBandAndBlendsTheNext) {
  BootToTitle();
  g().ImageBa.Fill(WholeScreen, Black);
  g().BackBuffer->Fill(WholeScreen, White);
  g().Gfx.WipeStep(1);
  EXPECT_EQ(g().ImageBa.Pixel(0, 0), White);
  EXPECT_EQ(g().ImageBa.Pixel(31, 599), White);
  EXPECT_EQ(g().ImageBa.Pixel(32, 0), White) << "weight 255 at the revealed side";
  EXPECT_EQ(g().ImageBa.Pixel(63, 0), Black) << "weight 0 at the far side";
  const Rgb middle = g().ImageBa.Pixel(48, 300);
  EXPECT_GT(middle, Black);
  EXPECT_LT(middle, White);
  EXPECT_EQ(g().ImageBa.Pixel(64, 0), Black);

  g().ImageBa.Fill(WholeScreen, Black);
  // The last step copies columns 768 to 799, and its blend would start at 800, off the screen.
  // Column 767 stays black because a step does not repeat the bands before it; a full wipe needs
  // the steps in turn.
  g().Gfx.WipeStep(25);
  EXPECT_EQ(g().ImageBa.Pixel(767, 0), Black);
  EXPECT_EQ(g().ImageBa.Pixel(768, 0), White);
  EXPECT_EQ(g().ImageBa.Pixel(799, 599), White);
}

TEST_F(CompositingTest, TextStyleIsSharedByBothCanvases) {
  BootToTitle();
  g().Gfx.SetTextStyle(TextBackground::Transparent, 14, Black);
  for (const Bitmap* canvas : {&g().ImageBa, g().BackBuffer.get()}) {
    EXPECT_EQ(canvas->Font.SizePt, 14);
    EXPECT_EQ(canvas->Font.Colour, Black);
    EXPECT_FALSE(canvas->Font.Opaque);
    EXPECT_EQ(canvas->Font.Face, "ＭＳ ゴシック");
  }
  g().Gfx.SetTextStyle(TextBackground::Opaque, 12, White);
  EXPECT_TRUE(g().BackBuffer->Font.Opaque);
}

TEST_F(CompositingTest, TextLineIsABoxDarkenedOnceOnBothCanvases) {
  BootToTitle();
  g().BackBuffer->Fill(WholeScreen, White);
  host.ClearRecords();
  g().Gfx.DrawTextLine(0, "*maid_3");
  // White shaded once is 0x50, or 80. A second shade would leave 80 * 80 / 255 = 25.
  EXPECT_EQ(g().ImageBa.Pixel(50, 50), Rgb{0x505050});
  EXPECT_EQ(g().BackBuffer->Pixel(549, 69), Rgb{0x505050});
  EXPECT_EQ(g().BackBuffer->Pixel(550, 69), White);
  ASSERT_EQ(host.Texts.size(), 2u);
  EXPECT_EQ(host.Texts[0].Canvas, &g().ImageBa);
  EXPECT_EQ(host.Texts[1].Canvas, g().BackBuffer.get());
  EXPECT_EQ(host.Texts[0].X, 60);
  EXPECT_EQ(host.Texts[0].Y, 50);
  EXPECT_EQ(host.Texts[0].Text, "*maid_3");
}

// A line of a million characters is handed over only as far as it can reach across the screen,
// whole characters only.
TEST_F(CompositingTest, OnlyTheCharactersThatCanBeSeenAreLaidOut) {
  BootToTitle();
  struct Case {
    std::string character;
    int x;
    size_t shown;
  } const cases[] = {{"a", 100, 700}, {"あ", 200, 600}, {"a", 799, 1}, {"a", 800, 0}, {"a", -50, 850}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.character + " from x = " + std::to_string(c.x));
    std::string line;
    for (int i = 0; i < 1'000'000; ++i) line += c.character;
    host.ClearRecords();
    g().Gfx.TextOut(c.x, 520, line);
    ASSERT_EQ(host.Texts.size(), 1u);
    // The cut is made in bytes: 600 characters of three bytes each are 1800.
    EXPECT_EQ(host.Texts[0].Text, line.substr(0, c.shown * c.character.size()));
  }
  host.ClearRecords();
  g().Gfx.TextOut(100, 520, "短い行");
  EXPECT_EQ(host.Texts[0].Text, "短い行");
}

TEST_F(CompositingTest, WithTheArchiveGoneDrawingDoesNothingButTheScriptCannotLoad) {
  BootToTitle();
  archive.RemoveArchive();
  const Bitmap screen = g().ImageBa;
  g().Files.DrawImage(0, 0, 5, false);
  g().Files.DrawFullScreen(1, false);
  g().Gfx.DrawImagePart({0, 0, 10, 10}, {0, 0, 10, 10}, 9, false);
  g().Gfx.DrawMasked(0, 0, 14, 20, g().ImageBa);
  g().Gfx.DrawSprite({0, 0, 10, 10}, {0, 0, 10, 10}, 10, false);
  EXPECT_TRUE(g().ImageBa == screen);
  EXPECT_THROW(g().Files.LoadScript(g().ScriptLines.get()), FileOpenError);
  g().BackBuffer->Fill(WholeScreen, 0x0F0F0F);
  // Step 3 copies columns 64 to 95 and blends from 96. The blend's mask comes from the archive, so
  // without it that band keeps the old screen.
  g().Gfx.WipeStep(3);
  EXPECT_EQ(g().ImageBa.Pixel(64, 0), Rgb{0x0F0F0F}) << "the band copy needs no archive";
  EXPECT_EQ(g().ImageBa.Pixel(96, 0), screen.Pixel(96, 0)) << "the blend does";
  // After the failed load the list holds no lines.
  EXPECT_EQ(g().ScriptLines->Count(), 0);
}

}  // namespace
}  // namespace tess::test
