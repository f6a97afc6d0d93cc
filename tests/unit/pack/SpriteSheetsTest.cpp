/*
 * Checks how art with soft edges becomes pictures without an alpha channel. The flattening tests
 * compare art drawn over a backdrop with the game's blend of colour and coverage. The sheet tests
 * paint single pixels into an empty sheet, and KeySpriteSheet then marks undrawn sprite pixels
 * with the key colour, mixes soft edges with the board where the sprite will appear, and reports
 * cells that are not filled as they must be.
 */
#include <gtest/gtest.h>

#include "gfx/Compositing.h"
#include "match/MatchDrawing.h"
#include "pack/Flatten.h"
#include "pack/PackError.h"
#include "pack/SpriteSheets.h"
#include "platform/Picture.h"

namespace tess {
namespace {

// Builds an ARGB pixel whose channels are already scaled by alpha; adding 127 rounds the division.
// White at alpha 128 gives (255 * 128 + 127) / 255 = 128 in each channel, so 0x80808080.
constexpr uint32_t Premultiplied(uint32_t alpha, Rgb colour) {
  uint32_t out = alpha << 24;
  for (int shift : {0, 8, 16}) out |= (((colour >> shift) & 0xFF) * alpha + 127) / 255 << shift;
  return out;
}

// The vector starts out zeroed, which means fully transparent.
ArtImage Clear(int width, int height) { return {width, height, std::vector<uint32_t>(size_t(width) * height)}; }
void Paint(ArtImage& art, int x, int y, uint32_t premultiplied) {
  art.Pixels[size_t(y) * art.Width + x] = premultiplied;
}

TEST(PackFlatten, DrawsCoverageOverTheBackdrop) {
  EXPECT_EQ(OverBackdrop(0, 0x123456), Rgb{0x123456});
  EXPECT_EQ(OverBackdrop(Premultiplied(255, 0xABCDEF), 0x123456), Rgb{0xABCDEF});
  EXPECT_EQ(OverBackdrop(Premultiplied(128, 0xFFFFFF), 0x000000), Rgb{0x808080});
}

TEST(PackFlatten, ColoursBlendedThroughCoverageLookLikeTheArtOverTheTarget) {
  // The game blends a masked picture with (t * (255 - m) + s * m) / 255; with s the unpremultiplied
  // colour and m the coverage this is the art drawn over t, give or take rounding.
  ArtImage art = Clear(4, 1);
  const uint32_t pixels[] = {0, Premultiplied(60, 0xFF8000), Premultiplied(200, 0x2040C0),
                             Premultiplied(255, 0x777777)};
  for (int x = 0; x < 4; ++x) Paint(art, x, 0, pixels[x]);
  Picture mask;
  // A width of 4 needs no padding, so the coverage bytes can serve directly as stored rows.
  mask.RowBytes = 4;
  mask.StoredRows = Coverage(art);
  mask.PixelWidth = 4;
  mask.PixelHeight = 1;
  Bitmap target(4, 1, 0x305070);
  // Where coverage is 0 the source has no weight, so its colour there cannot show.
  BlendThroughMask(target, 0, 0, Unpremultiplied(art, White), mask);
  for (int x = 0; x < 4; ++x) {
    const Rgb want = OverBackdrop(pixels[x], 0x305070), got = target.Pixel(x, 0);
    for (int shift : {0, 8, 16})
      EXPECT_NEAR(int((want >> shift) & 0xFF), int((got >> shift) & 0xFF), 2) << "pixel " << x;
  }
}

// Each test gets a fresh empty sheet, board and warning list. Art and board must be painted before
// Key is called, as it reads both and adds to the warnings.
class PackMatchSpriteSheet : public ::testing::Test {
 protected:
  const SheetRecipe& recipe = SpriteSheetRecipe(10);
  ArtImage art = Clear(146, 158);
  Bitmap board{800, 600, 0x2A7A3A};
  std::vector<std::string> warnings;

  Bitmap Key() { return KeySpriteSheet(art, recipe, board, "picture 10", warnings); }
};

TEST_F(PackMatchSpriteSheet, LeavesTheKeyWhereNothingIsDrawnAndKeepsFiguresOffIt) {
  Paint(art, 20, 20, Premultiplied(255, 0x101010));   // inside disc A
  Paint(art, 120, 10, Premultiplied(255, SpriteKey));  // a figure pixel that happens to be the key
  Paint(art, 5, 60, Premultiplied(128, 0xFFFFFF));    // a soft edge of disc B
  const Bitmap sheet = Key();
  EXPECT_EQ(sheet.Pixel(0, 0), SpriteKey);
  EXPECT_EQ(sheet.Pixel(30, 40), SpriteKey);
  EXPECT_EQ(sheet.Pixel(20, 20), Rgb{0x101010});
  // A drawn pixel in the key colour would vanish in the game, so it is moved by one step of blue,
  // too little to see.
  EXPECT_EQ(sheet.Pixel(120, 10), SpriteKey - 1);
  EXPECT_EQ(sheet.Pixel(5, 60), OverBackdrop(Premultiplied(128, 0xFFFFFF), 0x2A7A3A))
      << "edge flattened over the board";
  EXPECT_EQ(warnings.size(), 4u) << "the four opaque cells are not painted in this art";
}

TEST_F(PackMatchSpriteSheet, FlattensOpaqueCellsOverWhiteAndSaysWhenTheyAreNotCovered) {
  for (int y = 86; y < 103; ++y)
    for (int x = 53; x < 110; ++x) Paint(art, x, y, Premultiplied(255, 0x332211));  // the retry marks' strip
  // Clears one pixel of the 57x17 strip, which the warning must then count as 1.
  Paint(art, 60, 90, Premultiplied(0, 0));
  const Bitmap sheet = Key();
  EXPECT_EQ(sheet.Pixel(53, 86), Rgb{0x332211});
  EXPECT_EQ(sheet.Pixel(60, 90), White);
  EXPECT_EQ(sheet.Pixel(0, 110), White) << "pass button, never painted";
  bool namedRetryMarks = false;
  // The unpainted opaque cells give warnings too, so the whole list is searched, whatever its
  // order.
  for (const std::string& w : warnings)
    namedRetryMarks |= w.find("\"retry marks\"") != std::string::npos && w.find(" 1 of") != std::string::npos;
  EXPECT_TRUE(namedRetryMarks);
}

TEST_F(PackMatchSpriteSheet, RefusesASpriteCellWhoseTopLeftPixelIsPainted) {
  // The colour of a cell's top left pixel is treated as see-through when the sprite is drawn, so
  // that corner has to stay unpainted.
  Paint(art, 53, 53, Premultiplied(255, 0xFF0000));  // turn marker's corner
  try {
    Key();
    FAIL() << "the game would take the painted colour as the see-through colour";
  } catch (const PackError& e) {
    EXPECT_NE(std::string(e.what()).find("\"turn marker\""), std::string::npos) << e.what();
  }
}

TEST_F(PackMatchSpriteSheet, SoftEdgesOfEachSpriteMeetTheBackdropWhereItIsDrawn) {
  // The badges sit on the bottom panel, not on the board.
  const Rect badge = Rect::XYWH(BadgeLayout.X, BadgeLayout.Y, BadgeLayout.Width, BadgeLayout.Height);
  board.Fill(badge, 0x221100);
  Paint(art, 110, 5, Premultiplied(100, 0x000000));
  // Black at alpha 100 keeps 155/255 of the backdrop: red comes to about 21 over the panel's 0x22,
  // but about 26 over the board's 0x2A.
  EXPECT_EQ(Key().Pixel(110, 5), OverBackdrop(Premultiplied(100, 0x000000), 0x221100));
}

}  // namespace
}  // namespace tess
