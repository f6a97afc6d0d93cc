#include "shell/PageTurner.h"

#include "shell/XP_Form.h"
#include "shell/screens/Screen.h"

namespace tess {

void PageTurner::PageShown(int32_t first, int32_t next) {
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

// The prompt blinks while a page waits for its click, and only then.
bool PageTurner::PageWaits() const {
  return f.Screens.CurrentScreen() == ScreenState::Story && f.Text_Timer.Enabled() && !f.Cha_Timer.Enabled();
}

// While the backlog is open the timers are held: the page is looked at again when the next one
// is shown.
void PageTurner::Schedule() {
  f.Page_Timer.SetEnabled(false);
  if (f.Backlog.IsOpen() || !f.Text_Timer.Enabled() || f.Screens.CurrentScreen() != ScreenState::Story) return;
  if (!TurnsThisPage()) return;
  f.Page_Timer.SetInterval(SkipPause);
  f.Page_Timer.SetEnabled(true);
}

// The turn is made as a click would make it, if what asked for it still holds.
void PageTurner::Page_TimerTimer() {
  f.Page_Timer.SetEnabled(false);
  if (TurnsThisPage() && PageWaits()) f.Screens.Current().Release();
}

}  // namespace tess
