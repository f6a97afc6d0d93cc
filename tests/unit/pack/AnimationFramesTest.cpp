/*
 * Checks that the frames the packer composes for an animated face match, pixel for pixel, the
 * screen they are drawn on. The helpers build a gradient background, plain opaque pictures and
 * flat masks. Each expected image is made with the drawing functions from Compositing.h, then
 * compared with the result of ComposeFrame at the place FrameRect gives.
 */
#include <gtest/gtest.h>

#include "gfx/Compositing.h"
#include "pack/AnimationFrames.h"
#include "scenario/Interpreter.h"

namespace tess {
namespace {

Picture Opaque(Bitmap image) {
  Picture p;
  p.PixelWidth = image.Width();
  p.PixelHeight = image.Height();
  p.Image = std::move(image);
  p.BitDepth = 24;
  return p;
}

// A mask whose stored bytes are `weight` everywhere.
Picture FlatMask(int width, int height, uint8_t weight) {
  Picture p;
  p.PixelWidth = width;
  p.PixelHeight = height;
  p.BitDepth = 8;
  // Rows are padded to a multiple of 4 bytes, so 270 pixels take 272 bytes and 200 take 200.
  p.RowBytes = (width + 3) / 4 * 4;
  p.StoredRows.assign(size_t(p.RowBytes) * height, weight);
  return p;
}

Bitmap Background() {
  Bitmap b(800, 600);
  // Red follows x and green follows y, so a frame cut from the wrong place shows up as a
  // difference.
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) b.SetPixel(x, y, Rgb(x % 256) << 16 | Rgb(y % 256) << 8 | 0x99);
  return b;
}

TEST(PackAnimationFrames, GoWhereThePortraitAnimationDrawsThem) {
  EXPECT_EQ(FrameRect(FrameScene::MatchPortrait, 84, 37), Rect::XYWH(619, 111, 84, 37));
  EXPECT_EQ(FrameRect(FrameScene::IntroFace, 53, 43), Rect::XYWH(68, 522, 53, 43));
}

TEST(PackAnimationFrames, FrameOneCopiedOverTheStillChangesNothing) {
  const Picture background = Opaque(Background());
  const Picture portrait = Opaque(Bitmap(270, 480, 0xC08040));
  // A weight between 0 and 255 lets both the background and the portrait show in the blend, so a
  // frame that ignored either would differ.
  const Picture mask = FlatMask(270, 480, 150);
  Bitmap screen = background.Image;
  BlendThroughMask(screen, 525, 20, portrait.Image, mask);
  const Bitmap still = screen;
  const Rect at = FrameRect(FrameScene::MatchPortrait, 84, 37);
  screen.Draw(at.Left, at.Top, ComposeFrame(FrameScene::MatchPortrait, background, portrait, mask, 84, 37));
  EXPECT_TRUE(screen == still);
}

TEST(PackAnimationFrames, TheIntroductionsFaceSitsOnTheDarkenedTextWindow) {
  const Picture background = Opaque(Background());
  // With weight 0 the white portrait adds nothing, which leaves the shaded background as the
  // expected frame.
  const Bitmap frame =
      ComposeFrame(FrameScene::IntroFace, background, Opaque(Bitmap(200, 220, White)), FlatMask(200, 220, 0), 53, 43);
  Bitmap shaded = background.Image;
  ShadeInPlace(shaded, TextWindow);
  for (int y = 0; y < 43; ++y)
    for (int x = 0; x < 53; ++x) ASSERT_EQ(frame.Pixel(x, y), shaded.Pixel(68 + x, 522 + y)) << x << "," << y;
}

TEST(PackAnimationFrames, TheFacePartLiesClearOfWhatTheIntroductionAddsToTheBackground) {
  const Rect face = FrameRect(FrameScene::IntroFace, 53, 43);
  // A frame is opaque and composed from the bare background, so an overlap would wipe out the
  // number or the marks.
  const Rect stageNumber = Rect::XYWH(330, 553, 30, 23), retryMarks = Rect::XYWH(428, 536, 57, 17);
  EXPECT_TRUE(face.Intersect(stageNumber).Empty());
  EXPECT_TRUE(face.Intersect(retryMarks).Empty());
}

}  // namespace
}  // namespace tess
