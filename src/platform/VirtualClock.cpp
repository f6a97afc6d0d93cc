#include "platform/VirtualClock.h"

#include <algorithm>

namespace tess {

void VirtualClock::Register(Timer& timer) { entries_.push_back({&timer}); }

void VirtualClock::Unregister(Timer& timer) {
  std::erase_if(entries_, [&timer](const Entry& e) { return e.timer == &timer; });
}

VirtualClock::Entry* VirtualClock::Find(const Timer* timer) {
  for (auto& e : entries_)
    if (e.timer == timer) return &e;
  return nullptr;
}

void VirtualClock::Start(Timer& timer) {
  // A timer without a positive interval never ticks.
  if (Entry* e = Find(&timer)) {
    e->running = timer.Interval() > 0;
    e->due = now_ + timer.Interval();
    ++e->generation;
  }
}

void VirtualClock::Stop(Timer& timer) {
  if (Entry* e = Find(&timer)) e->running = false;
}

// The running timer due first; of several due at once, the one created first.
const VirtualClock::Entry* VirtualClock::Earliest() const {
  const Entry* next = nullptr;
  for (const Entry& e : entries_)
    if (e.running && (!next || e.due < next->due)) next = &e;
  return next;
}

bool VirtualClock::RunNext(int64_t limit) {
  const Entry* next = Earliest();
  if (!next || next->due > limit) return false;
  now_ = next->due;
  Timer* const fired = next->timer;
  const uint64_t generation = next->generation;
  fired->Fire();
  // The handler may have destroyed timers (its own included), so look the entry up again; one
  // that restarted its own timer has already set the next due time.
  Entry* e = Find(fired);
  if (e && e->running && e->generation == generation) e->due += fired->Interval();
  return true;
}

std::optional<int64_t> VirtualClock::NextDue() const {
  const Entry* next = Earliest();
  return next ? std::optional<int64_t>(next->due) : std::nullopt;
}

void VirtualClock::Advance(int64_t ms) {
  const int64_t end = now_ + ms;
  while (RunNext(end)) {
  }
  now_ = end;
}

}  // namespace tess
