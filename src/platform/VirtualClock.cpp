#include "platform/VirtualClock.h"

namespace tess {

void VirtualClock::Register(Timer& timer) {
  entries_.push_back({&timer});
  timers_.push_back(&timer);
}

VirtualClock::Entry* VirtualClock::Find(Timer& timer) {
  for (auto& e : entries_)
    if (e.timer == &timer) return &e;
  return nullptr;
}

void VirtualClock::Start(Timer& timer) {
  // A timer without a positive interval never ticks, as with the toolkit's timers.
  if (Entry* e = Find(timer)) {
    e->running = timer.Interval() > 0;
    e->due = now_ + timer.Interval();
    ++e->generation;
  }
}

void VirtualClock::Stop(Timer& timer) {
  if (Entry* e = Find(timer)) e->running = false;
}

std::optional<int64_t> VirtualClock::NextDue() const {
  std::optional<int64_t> best;
  for (const auto& e : entries_)
    if (e.running && (!best || e.due < *best)) best = e.due;
  return best;
}

bool VirtualClock::RunNext(int64_t limit) {
  size_t index = entries_.size();
  for (size_t i = 0; i < entries_.size(); ++i) {
    const Entry& e = entries_[i];
    if (e.running && e.due <= limit && (index == entries_.size() || e.due < entries_[index].due)) index = i;
  }
  if (index == entries_.size()) return false;
  // Index access throughout: a handler never adds timers, but keep no reference across Fire().
  now_ = entries_[index].due;
  const uint64_t generation = entries_[index].generation;
  entries_[index].timer->Fire();
  Entry& e = entries_[index];
  // A handler that restarted its own timer has already set the next due time.
  if (e.running && e.generation == generation) e.due += e.timer->Interval();
  return true;
}

void VirtualClock::Advance(int64_t ms) {
  const int64_t end = now_ + ms;
  while (RunNext(end)) {
  }
  now_ = end;
}

}  // namespace tess
