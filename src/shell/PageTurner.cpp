#include "shell/PageTurner.h"

#include <algorithm>
#include <limits>

#include "shell/XP_Form.h"
#include "shell/screens/Screen.h"

namespace tess {

void PageTurner::PageShown(int32_t first, int32_t next, int characters) {
  characters_ = characters;
  LineRanges& read = f.Progress.ReadLines;
  pageRead_ = read.Contains(first, next - 1);
  read.Insert(first, next - 1);
  Schedule();
}

// A key held down repeats its press: only the first one counts.
void PageTurner::HoldSkip(bool held) {
  if (held == skipHeld_) return;
  skipHeld_ = held;
  Schedule();
}

bool PageTurner::Skipping() const { return skipHeld_ || f.Settings.SkipRead; }

bool PageTurner::TurnsThisPage() const { return Skipping() && pageRead_; }

bool PageTurner::Turns() const { return TurnsThisPage() || f.Settings.AutoPage; }

// The prompt blinks while a page waits for its click, and only then.
bool PageTurner::PageWaits() const {
  return f.Screens.CurrentScreen() == ScreenState::Story && f.Text_Timer.Enabled() && !f.Cha_Timer.Enabled();
}

// While the backlog is open the timers are held: the page is looked at again when the next one
// is shown.
void PageTurner::Schedule() {
  f.Page_Timer.SetEnabled(false);
  if (f.Backlog.IsOpen() || !f.Text_Timer.Enabled() || f.Screens.CurrentScreen() != ScreenState::Story) return;
  if (!Turns()) return;
  f.Page_Timer.SetInterval(TurnsThisPage() ? SkipPause : AutoPause());
  f.Page_Timer.SetEnabled(true);
}

// At least a millisecond: a timer of no interval would never tick.
int PageTurner::AutoPause() const {
  const int64_t pause = int64_t{f.Settings.AutoPauseMs} + int64_t{f.Settings.AutoPerCharacterMs} * characters_;
  return static_cast<int>(std::clamp<int64_t>(pause, 1, std::numeric_limits<int32_t>::max()));
}

// The turn is made as a click would make it, if what asked for it still holds.
void PageTurner::Page_TimerTimer() {
  f.Page_Timer.SetEnabled(false);
  if (Turns() && PageWaits()) f.Screens.Current().Release();
}

}  // namespace tess
