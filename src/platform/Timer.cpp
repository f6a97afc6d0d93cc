/*
 * Holds a timer's state and tells the service it registers with when to start or stop it.
 */
#include "platform/Timer.h"

namespace tess {

Timer::Timer(TimerService& service, std::string name, int interval)
    : service_(service), name_(std::move(name)), interval_(interval) {
  service_.Register(*this);
}

Timer::~Timer() { service_.Unregister(*this); }

void Timer::SetInterval(int ms) {
  interval_ = ms;
  // Calls Start again with no Stop before it; a disabled timer only stores the interval.
  if (enabled_) service_.Start(*this);
}

void Timer::SetEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  if (on)
    service_.Start(*this);
  else
    service_.Stop(*this);
}

}  // namespace tess
