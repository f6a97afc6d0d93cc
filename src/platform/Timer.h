#pragma once
// A timer that behaves the way the game's handlers count on:
// - enabling a disabled timer starts its period: the first tick comes one Interval later;
// - enabling an enabled timer changes nothing;
// - setting Interval while enabled restarts the period, even to the value it has, so the next
//   tick is always one whole Interval after the setting;
// - a handler may enable, disable and retime any timer, its own included.
// The scheduling itself belongs to a TimerService, which each front end provides; the service
// must outlive its timers.
#include <cstdint>
#include <functional>
#include <string>

namespace tess {

class Timer;

class TimerService {
 public:
  virtual ~TimerService() = default;
  // A timer was made (called once, in creation order; ties between due ticks go by this order).
  virtual void Register(Timer& timer) = 0;
  // The timer is being destroyed: forget it, so that no tick can reach it afterwards.
  virtual void Unregister(Timer& timer) = 0;
  // Begin (or begin again) the timer's period from now.
  virtual void Start(Timer& timer) = 0;
  virtual void Stop(Timer& timer) = 0;
};

class Timer {
 public:
  Timer(TimerService& service, std::string name, int interval);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  const std::string& Name() const { return name_; }
  int Interval() const { return interval_; }
  void SetInterval(int ms);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool on);

  // Called by the service when a tick falls due.
  void Fire() {
    if (enabled_ && OnTimer) OnTimer();
  }

  std::function<void()> OnTimer;

 private:
  TimerService& service_;
  std::string name_;
  int interval_;
  bool enabled_ = false;
};

}  // namespace tess
