#pragma once
// The game's timers on the performance counter: the virtual clock's scheduling (ticks due at
// exact multiples of their intervals from their start, in due order, ties in creation order),
// moved on by real time. One Windows timer on the main window wakes the program for the next
// due tick; modal loops (message boxes, dialogs, a menu held open) deliver it too, so the game's
// timers keep ticking while they are open.
#include "win32/WindowsApi.h"

#include "platform/VirtualClock.h"

namespace tess {

class WinTimers : public TimerService {
 public:
  WinTimers();
  ~WinTimers() override;
  WinTimers(const WinTimers&) = delete;
  WinTimers& operator=(const WinTimers&) = delete;

  void Register(Timer& timer) override { clock_.Register(timer); }
  void Unregister(Timer& timer) override { clock_.Unregister(timer); }
  void Start(Timer& timer) override;
  void Stop(Timer& timer) override { clock_.Stop(timer); }

  // The window whose WM_TIMER (with TimerId) drives the clock; none before it exists.
  void AttachTo(HWND window);
  // On WM_TIMER: runs every tick due by now, then waits for the next.
  void RunDueTicks();
  // Once the window has closed, no tick may reach the game, whatever a handler left enabled.
  void StopAll();

  static constexpr UINT_PTR TimerId = 1;

 private:
  int64_t ElapsedMs() const;
  void ArmForNextTick();

  VirtualClock clock_;
  LARGE_INTEGER start_{}, frequency_{};
  HWND window_ = nullptr;
  bool running_ = false;  // inside RunDueTicks: the window's timer is armed once it ends
  bool stopped_ = false;
};

}  // namespace tess
