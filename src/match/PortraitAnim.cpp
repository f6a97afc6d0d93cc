#include "match/PortraitAnim.h"

#include "gfx/Archive.h"
#include "gfx/PictureCatalogue.h"
#include "platform/Timer.h"

namespace tess {

namespace {

// Frame f of animated part p is picture AnimFrameBase + AnimImageBase(p) + f. The archive holds
// frame pictures for animated parts 1 and 2 (the first opponent) only; the picture numbers of the
// other parts belong to other pictures or to none.
constexpr int PartsWithPictures = 2;
constexpr int LastTick = 100;

}  // namespace

const std::array<AnimPart, 11> PortraitAnimTable = {{
    {0, 0, 0, 0, 0, 0},
    {1, 2, 94, 91, 54, 81},
    {2, 2, 108, 152, 68, 142},
    {1, 2, 90, 90, 39, 75},
    {2, 2, 121, 144, 75, 129},
    {1, 2, 90, 99, 51, 94},
    {2, 2, 109, 159, 70, 154},
    {1, 2, 79, 94, 46, 89},
    {2, 2, 104, 149, 71, 144},
    {1, 2, 94, 98, 59, 93},
    {2, 2, 106, 156, 71, 151},
}};

namespace {

// Pattern 1 blinks now and then over 6 s, pattern 2 moves the mouth over 3 s (at 200 ms a tick).
int AnimFrame(int pattern, int tick) {
  if (pattern == 1) {
    const int r = tick % 30;
    return r == 4 || r == 16 || r == 18 || r == 24 || r == 25 ? 2 : 1;
  }
  if (pattern == 2) {
    const int r = tick % 15;
    return r == 3 || r == 4 || r == 6 || r == 8 || r == 9 ? 2 : 1;
  }
  return 1;
}

// The number of frame pictures of the animated parts before `part`.
int AnimImageBase(int part) {
  int base = 0;
  for (int p = 1; p < part && p < static_cast<int>(PortraitAnimTable.size()); ++p) base += PortraitAnimTable[p].Frames;
  return base;
}

}  // namespace

void PortraitAnimation::PortraitAnim(AnimControl control) {
  if (control == AnimControl::Stop) {
    timer_.SetEnabled(false);
    PortraitAnimMode = AnimNone;
  } else if (control == AnimControl::Start) {
    Tick = 0;
    if (!timer_.Enabled()) timer_.SetEnabled(true);
  }
}

// Odd modes move the character's first animated part, even modes its second.
void PortraitAnimation::DrawPortraitFrame() {
  if (PortraitAnimMode < AnimPortraitFirstPart || PortraitAnimMode > AnimFaceSecondPart) return;
  const int part = 2 * play_.Character - PortraitAnimMode % 2;
  if (part < 1 || part > PartsWithPictures) return;
  const AnimPart& p = PortraitAnimTable[part];
  const bool onPortrait = PortraitAnimMode <= AnimPortraitSecondPart;
  // Drawn on the match portrait's area or on the introduction's face panel, moved by its offsets.
  const Rect& picture = onPortrait ? PortraitArea : FacePanel;
  const int x = picture.Left + (onPortrait ? p.MatchDx : p.FaceDx);
  const int y = picture.Top + (onPortrait ? p.MatchDy : p.FaceDy);
  const int frame = PictureId::AnimFrameBase + AnimImageBase(part) + AnimFrame(p.Pattern, Tick);
  files_.DrawImage(x, y, frame, false);
}

// The counter takes the values 0..100; as 101 is no multiple of either pattern's cycle, each
// pattern starts over a little early at the wrap.
void PortraitAnimation::Ani_TimerTimer() {
  DrawPortraitFrame();
  Tick = Tick + 1 > LastTick ? 0 : Tick + 1;
}

}  // namespace tess
