#pragma once
// Koma_Timer with the step it has come to. The match's discs and the introduction's timed steps
// both run on it, one screen at a time: each tick's step goes to the current screen.
#include "platform/Timer.h"

namespace tess {

struct KomaClock {
  Timer& Ticks;
  int Step = 0;
};

}  // namespace tess
