#include "shell/XP_Form.h"
#include "shell/screens/Screens.h"

namespace tess::screens {

void MatchIntro::Compose() { f.Intro.MatchIntroStep(IntroMode::Compose); }

void MatchIntro::Finish() { f.Intro.MatchIntroStep(IntroMode::Finish); }

void MatchIntro::Press(int x, int y) {
  f.Play.PressedButton = HitTest(x, y);
  f.Intro.MatchIntroStep(IntroMode::Press);
}

void MatchIntro::Release() { f.Intro.MatchIntroStep(IntroMode::Release); }

int MatchIntro::HitTest(int x, int y) const { return HitTestLayout(x, y, IntroGrid); }

// Koma_Timer is the introduction's clock after the pick: its step counts every tick, and ticks
// 1..3 reveal the pick, show the last lines and leave for the match.
void MatchIntro::KomaTick(int step) {
  f.Koma_Timer.Tag = f.Koma_Timer.Tag + 1;
  switch (step) {
    case 1: f.Intro.MatchIntroStep(IntroMode::Reveal); break;
    case 2: f.Intro.MatchIntroStep(IntroMode::LastLines); break;
    case 3: f.Intro.MatchIntroStep(IntroMode::Leave); break;
    default: break;
  }
}

}  // namespace tess::screens
