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

int AnimFrame(int pattern, int tick);
int AnimImageBase(int part);

class PortraitAnimation {
 public:
  explicit PortraitAnimation(TXP_Form& form) : f(form) {}

  int32_t PortraitAnimMode = 0;

  void PortraitAnim(int mode);
  void DrawPortraitFrame();
  void Ani_TimerTimer();

 private:
  TXP_Form& f;
};

}  // namespace tess
