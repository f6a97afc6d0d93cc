#include "win32/WinTimers.h"

#include <algorithm>

namespace tess {

// Windows wakes a waiting program every 15.6 ms unless asked for finer steps: the game's shortest
// timers are tens of milliseconds, so the program asks for 1 ms while it runs.
WinTimers::WinTimers() {
  timeBeginPeriod(1);
  QueryPerformanceFrequency(&frequency_);
  QueryPerformanceCounter(&start_);
}

WinTimers::~WinTimers() { timeEndPeriod(1); }

int64_t WinTimers::ElapsedMs() const {
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return (now.QuadPart - start_.QuadPart) * 1000 / frequency_.QuadPart;
}

// Inside a tick, a timer's period counts from that tick's due time, as on the virtual clock.
// Outside, the clock is first moved on to now, unless a late tick is still waiting for its
// WM_TIMER (moving on would run it inside this handler): the period then counts from the clock,
// at most a few milliseconds early.
void WinTimers::Start(Timer& timer) {
  if (!running_) {
    const int64_t now = ElapsedMs();
    const std::optional<int64_t> due = clock_.NextDue();
    if (!due || *due > now) clock_.Advance(std::max<int64_t>(0, now - clock_.Now()));
  }
  clock_.Start(timer);
  if (!running_) ArmForNextTick();
}

void WinTimers::AttachTo(HWND window) {
  window_ = window;
  ArmForNextTick();
}

void WinTimers::RunDueTicks() {
  running_ = true;
  while (!stopped_ && clock_.RunNext(ElapsedMs())) {
  }
  running_ = false;
  ArmForNextTick();
}

void WinTimers::StopAll() {
  stopped_ = true;
  if (window_) KillTimer(window_, TimerId);
}

void WinTimers::ArmForNextTick() {
  if (!window_ || stopped_) return;
  const std::optional<int64_t> due = clock_.NextDue();
  if (!due) {
    KillTimer(window_, TimerId);
    return;
  }
  const int64_t wait = std::clamp<int64_t>(*due - ElapsedMs(), USER_TIMER_MINIMUM, USER_TIMER_MAXIMUM);
  SetTimer(window_, TimerId, static_cast<UINT>(wait), nullptr);
}

}  // namespace tess
