#pragma once
// Thread CPU time of every handler the sim delivers, by kind: each timer with the step it was at
// when it ticked, the Tag the state shows ("Cha_Timer Tag 3"), "press", "release", "move", each
// menu item ("menu Start_Btn"), and the form's creation. The report gives per kind the count, the
// median, 99th percentile and longest time in microseconds, which of them was the longest (1 = the
// first of its kind), and how many took over 1.5 ms, as JSON; "All" gives the same over every
// handler. Beside them, each handler's wall time: how long it held the UI thread, waits on the
// system included (WallMaxUs, WallSlowestAt, and WallOver2000Us, how many held it over 2 ms).
// The strong opponent searches on a thread of its own through the pause of Game_Timer before the
// tick that takes its move: real time in the window, none in the sim. So before each tick the sim
// waits for the search, apart from the tick, and "Search" gives those waits' count and longest
// (SearchWaitMaxUs): over the 500 ms pause, the window's tick would wait for the rest.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "sim/Json.h"

namespace tess {

class TXP_Form;

// How a front end measures one handler: runs it and counts it under `kind`.
using MeasureHandler = std::function<void(const std::string& kind, const std::function<void()>& handler)>;

// From now on every tick of the game's timers runs through `measure`, under its timer's kind.
void MeasureTimers(TXP_Form& game, const MeasureHandler& measure);

class HandlerProfile {
 public:
  // Runs `handler` and counts its time under `kind`.
  void Measure(const std::string& kind, const std::function<void()>& handler);
  // Counts times measured elsewhere, thread CPU and wall, in nanoseconds, under `kind`.
  void Record(const std::string& kind, int64_t cpuNanoseconds, int64_t wallNanoseconds);
  // Every timer of the game is measured from now on.
  void WatchTimers(TXP_Form& game);

  Json Report() const;

 private:
  struct Time {
    int64_t Cpu, Wall;  // nanoseconds
  };
  std::map<std::string, std::vector<Time>> times_;  // by kind
  std::vector<Time> all_;                           // in the order they ran
  std::vector<int64_t> searchWaits_;                // wall nanoseconds
};

// Nanoseconds as the report gives them: whole microseconds, rounded.
int64_t Microseconds(int64_t ns);

}  // namespace tess
