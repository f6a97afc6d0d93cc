#include "shell/XP_Form.h"
#include "shell/screens/Screens.h"

namespace tess::screens {

void Match::Compose() {
  f.MatchPlay.ComposeMatch();
  f.Screens.ClearActiveButtons();
}

void Match::Finish() { f.MatchPlay.StartOpening(); }

// The square (or the pass button) is found by the match itself, at the press.
void Match::Press(int x, int y) {
  f.MatchPlay.BoardClick(x, y, f.Input.PressedButton);
  f.MatchPlay.PressOnBoard(f.Input.PressedButton);
}

void Match::Release() { f.MatchPlay.ReleaseOnBoard(f.Input.PressedButton); }

void Match::KomaTick(int step) { f.MatchPlay.DiscStep(step); }

}  // namespace tess::screens
