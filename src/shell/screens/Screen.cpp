/*
 * Supplies what screens share unless they override it: the stepped transition, the return of the
 * reset menu item, the feedback for a press, and the list of live buttons for the keys.
 */
#include "shell/screens/Screen.h"

#include "shell/XP_Form.h"

namespace tess {

namespace {

constexpr int ComposingStep = 0, FinishingStep = 26;

}  // namespace

void Screen::TransitionStep(int step) {
  if (step == ComposingStep)
    f.Screens.ScreenPhase(ScreenPhaseMode::Compose);
  else if (step == FinishingStep)
    f.Screens.ScreenPhase(ScreenPhaseMode::Finish);
  else
    f.Gfx.WipeStep(step);
}

void Screen::GiveMenuBack() { f.ReSet_Btn.SetEnabled(true); }

void Screen::ShowPressed(int n) {
  f.Sound.PlayCue(Cue::Click);
  DrawButton(ButtonLook::Pressed, n, false);
}

std::vector<KeyTarget> Screen::LiveTargets(int count, Rect (*place)(int n)) const {
  std::vector<KeyTarget> targets;
  // Hotspots count from 1, so place receives 1..count and must convert to a zero-based cell
  // itself.
  for (int n = 1; n <= count; ++n)
    if (f.Input.ActiveButtons[static_cast<size_t>(n)] != 0) targets.push_back({n, place(n)});
  return targets;
}

}  // namespace tess
