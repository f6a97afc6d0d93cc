#pragma once
// A TimerService on a clock that moves only when told: ticks fall due at exact multiples of their
// intervals from the moment the timer was started, and run in due order, ties in the order the
// timers were created. Used by the sim and by the tests.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Timer.h"

namespace tess {

class VirtualClock : public TimerService {
 public:
  int64_t Now() const { return now_; }

  void Register(Timer& timer) override;
  void Unregister(Timer& timer) override;
  void Start(Timer& timer) override;
  void Stop(Timer& timer) override;

  // Runs the next due tick if it falls at or before `limit`, moving the clock to it; false when none.
  bool RunNext(int64_t limit);
  // Runs every tick due up to now + ms, then sets the clock to now + ms.
  void Advance(int64_t ms);
  // When the earliest running timer falls due; nothing while every timer is stopped.
  std::optional<int64_t> NextDue() const;

 private:
  struct Entry {
    Timer* timer;
    bool running = false;
    int64_t due = 0;
    uint64_t generation = 0;
  };
  Entry* Find(const Timer* timer);
  const Entry* Earliest() const;
  std::vector<Entry> entries_;
  int64_t now_ = 0;
};

}  // namespace tess
