#include "AnimationFrames.h"

#include "gfx/Compositing.h"
#include "match/MatchDrawing.h"
#include "match/PortraitAnim.h"
#include "scenario/Interpreter.h"

namespace tess {

namespace {

// The archive holds the frames of the first character only: its parts are 2c - 1 and 2c.
constexpr int ArchiveCharacter = 1;

struct Placement {
  int OriginX, OriginY;  // where the whole picture is drawn
  int FrameX, FrameY;    // where the frame goes
};

Placement PlacementOf(FrameScene scene) {
  if (scene == FrameScene::MatchPortrait) {
    const AnimPart& part = PortraitAnimTable[2 * ArchiveCharacter - 1];
    return {PortraitArea.Left, PortraitArea.Top, PortraitArea.Left + part.MatchDx, PortraitArea.Top + part.MatchDy};
  }
  const AnimPart& part = PortraitAnimTable[2 * ArchiveCharacter];
  return {FacePanel.Left, FacePanel.Top, FacePanel.Left + part.FaceDx, FacePanel.Top + part.FaceDy};
}

}  // namespace

Rect FrameRect(FrameScene scene, int width, int height) {
  const Placement at = PlacementOf(scene);
  return Rect::XYWH(at.FrameX, at.FrameY, width, height);
}

Bitmap ComposeFrame(FrameScene scene, const Picture& matchBackground, const Picture& picture, const Picture& mask,
                    int width, int height) {
  const Placement at = PlacementOf(scene);
  Bitmap screen = matchBackground.Image;
  // The introduction's face sits over the darkened text window. The stage number and the retry
  // marks it adds to the background lie outside the face's animated part.
  if (scene == FrameScene::IntroFace) ShadeInPlace(screen, TextWindow);
  BlendThroughMask(screen, at.OriginX, at.OriginY, picture.Image, mask);
  Bitmap frame(width, height);
  frame.CopyRect(frame.Bounds(), screen, FrameRect(scene, width, height));
  return frame;
}

}  // namespace tess
