#include "shell/XP_Form.h"
#include "shell/screens/Screens.h"

namespace tess::screens {

void MatchIntro::Compose() {
  f.Intro.Compose();
  f.Screens.ClearActiveButtons();
}

void MatchIntro::Finish() { f.Intro.Finish(); }

void MatchIntro::Press(int x, int y) {
  f.Input.PressedButton = HitTest(x, y);
  f.Intro.Press(f.Input.PressedButton);
}

void MatchIntro::Release() { f.Intro.Release(f.Input.PressedButton); }

int MatchIntro::HitTest(int x, int y) const { return HitTestLayout(x, y, IntroGrid); }

// Koma_Timer is the introduction's clock after the pick: its step counts every tick, and ticks
// 1..3 reveal the pick, show the last lines and leave for the match.
void MatchIntro::KomaTick(int step) {
  f.Koma.Step = f.Koma.Step + 1;
  switch (step) {
    case 1: f.Intro.Reveal(); break;
    case 2: f.Intro.ShowLastLines(); break;
    case 3: f.Intro.Leave(); break;
    default: break;
  }
}

// Both picks, whether or not the introduction takes a pick yet: it refuses one as it would a click.
std::vector<KeyTarget> MatchIntro::KeyTargets() const {
  return {{1, GridCellRect(0, IntroGrid)}, {2, GridCellRect(1, IntroGrid)}};
}

}  // namespace tess::screens
