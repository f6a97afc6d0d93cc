#pragma once
// The opponent's portrait animation: a small rectangle of the portrait (match) or the face
// (introduction) swapped between two frames on Ani_Timer's ticks.
#include <array>
#include <cstdint>

namespace tess {

class TXP_Form;

struct AnimPart {
  int32_t Pattern, Frames, MatchDx, MatchDy, FaceDx, FaceDy;
};

// Parts 1..10; entry 0 unused. Character c owns parts 2c - 1 and 2c.
extern const std::array<AnimPart, 11> PortraitAnimTable;

// Frame 1 or 2 of a pattern at a tick.
int AnimFrame(int pattern, int tick);
// The number of frame pictures of the parts before `part`.
int AnimImageBase(int part);

class PortraitAnimation {
 public:
  explicit PortraitAnimation(TXP_Form& form) : f(form) {}

  // 0 none; 1, 2 the character's first or second part on the match portrait; 3, 4 the same on
  // the introduction's face.
  int32_t PortraitAnimMode = 0;

  // 0 stop (and mode 0); 1 start from tick 0 with the mode set by the caller.
  void PortraitAnim(int mode);
  void DrawPortraitFrame();
  // Draws the frame of the current tick (kept in Ani_Timer's Tag), then counts on, 0..100.
  void Ani_TimerTimer();

 private:
  TXP_Form& f;
};

}  // namespace tess
