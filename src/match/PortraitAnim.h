#pragma once
// The opponent's portrait animation: a small rectangle of the portrait (match) or the face
// (introduction) swapped between two frames on Ani_Timer's ticks.
#include <array>
#include <cstdint>

#include "scenario/PlayState.h"

namespace tess {

class Archive;
class Timer;

struct AnimPart {
  int32_t Pattern, Frames, MatchDx, MatchDy, FaceDx, FaceDy;
};

// Animated parts 1..10; entry 0 unused. Character c owns animated parts 2c - 1 and 2c.
extern const std::array<AnimPart, 11> PortraitAnimTable;

// PortraitAnimMode values: which animated part of the character moves, on which picture.
enum PortraitAnimModeValue : int32_t {
  AnimNone = 0,
  AnimPortraitFirstPart = 1,  // the match portrait
  AnimPortraitSecondPart = 2,
  AnimFaceFirstPart = 3,      // the introduction's face
  AnimFaceSecondPart = 4,
};

enum class AnimControl : int32_t {
  Stop = 0,   // and PortraitAnimMode back to none
  Start = 1,  // from tick 0, with the mode the caller has set
};

class PortraitAnimation {
 public:
  PortraitAnimation(Timer& aniTimer, Archive& files, const PlayState& play)
      : timer_(aniTimer), files_(files), play_(play) {}

  int32_t PortraitAnimMode = AnimNone;

  void PortraitAnim(AnimControl control);
  void DrawPortraitFrame();
  // Draws the frame of the current tick, then counts on, 0..100.
  void Ani_TimerTimer();
  // The tick whose frame comes next; set back to 0, the animation starts over at its next tick.
  int Tick = 0;

 private:
  Timer& timer_;
  Archive& files_;
  const PlayState& play_;
};

}  // namespace tess
