#pragma once
// The portrait animation's frame pictures. The game copies a frame opaquely over the screen, so
// each frame is cut from the screen exactly as it looks at that moment: the match background with
// the picture blended over it the way the game blends it. Frame 1 then matches the still picture
// pixel for pixel.
#include "platform/Bitmap.h"
#include "platform/Picture.h"
#include "platform/Rect.h"

namespace tess {

enum class FrameScene {
  MatchPortrait,  // the portrait at the upper right of the match screen (animated part 1)
  IntroFace,      // the face at the lower left during the match introduction (animated part 2)
};

// Where the frames of the scene's part go on the screen.
Rect FrameRect(FrameScene scene, int width, int height);

// `matchBackground`, `picture` and `mask` are pictures as the game decodes them from the archive.
Bitmap ComposeFrame(FrameScene scene, const Picture& matchBackground, const Picture& picture, const Picture& mask,
                    int width, int height);

}  // namespace tess
