#include "web/BrowserClock.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

namespace tess {

namespace {

// One timeout at a time: a new arming replaces the one pending. Its tick enters the game through
// the module's own wake entry.
EM_JS(void, ArmTimeout, (double delayMs), {
  if (Module.tickTimeout !== undefined) clearTimeout(Module.tickTimeout);
  Module.tickTimeout = delayMs < 0 ? undefined : setTimeout(() => {
    Module.tickTimeout = undefined;
    Module.wake();
  }, delayMs);
});

}  // namespace

int64_t BrowserClock::PageTime() const {
  return static_cast<int64_t>(std::floor(emscripten_get_now() - origin_));
}

void BrowserClock::CatchUp() {
  if (origin_ < 0) origin_ = emscripten_get_now();
  if (frozen_ || stopped_) return;
  const int64_t now = PageTime();
  if (now > schedule_.Now()) schedule_.Advance(now - schedule_.Now());
}

void BrowserClock::Arm() {
  const auto due = schedule_.NextDue();
  if (frozen_ || stopped_ || !due) {
    ArmTimeout(-1);
    return;
  }
  ArmTimeout(static_cast<double>(std::max<int64_t>(*due - PageTime(), 0)));
}

void BrowserClock::Freeze() {
  frozen_ = true;
  ArmTimeout(-1);
}

void BrowserClock::StopForGood() {
  stopped_ = true;
  ArmTimeout(-1);
}

}  // namespace tess
