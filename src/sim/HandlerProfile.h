#pragma once
// Thread CPU time of every handler the sim delivers, by kind: each timer with the step it was at
// when it ticked, the Tag the state shows ("Cha_Timer Tag 3"), "press", "release", "move", each
// menu item ("menu Start_Btn"), and the form's creation. The report gives per kind the count, the median, 99th percentile and
// longest time in microseconds, which of them was the longest (1 = the first of its kind), and how
// many took over 1.5 ms, as JSON; "All" gives the same over every handler.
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
  // Counts a time measured elsewhere, in nanoseconds, under `kind`.
  void Record(const std::string& kind, int64_t nanoseconds);
  // Every timer of the game is measured from now on.
  void WatchTimers(TXP_Form& game);

  Json Report() const;

 private:
  std::map<std::string, std::vector<int64_t>> times_;  // nanoseconds, by kind
  std::vector<int64_t> all_;                           // nanoseconds, in the order they ran
};

// Nanoseconds as the report gives them: whole microseconds, rounded.
int64_t Microseconds(int64_t ns);

}  // namespace tess
