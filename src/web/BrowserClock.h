#pragma once
// The game's timers on the browser's clock. The ticks are scheduled exactly as the sim schedules
// them (a VirtualClock: the same periods, ties in creation order); the clock is moved on to the
// page's time whenever the page wakes the game, and between wakes one browser timeout is armed for
// the next due tick, so nothing runs while every timer waits. A test may hold the page's time
// still and move the clock itself.
#include <cstdint>

#include "platform/VirtualClock.h"

namespace tess {

class BrowserClock {
 public:
  VirtualClock& Schedule() { return schedule_; }

  // Runs every tick due by the page's time now (the clock then stands at that time).
  void CatchUp();
  // Arms the browser's timeout for the next due tick, or clears it when no timer runs.
  void Arm();
  // From now on the page's time moves only by Advance (for tests that compare screens).
  void Freeze();
  bool Frozen() const { return frozen_; }
  void Advance(int64_t ms) { schedule_.Advance(ms); }
  // No tick comes after this: the game has closed.
  void StopForGood();

 private:
  int64_t PageTime() const;
  VirtualClock schedule_;
  bool frozen_ = false, stopped_ = false;
  double origin_ = -1;
};

}  // namespace tess
