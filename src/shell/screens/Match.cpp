#include "shell/XP_Form.h"
#include "shell/screens/Screens.h"

namespace tess::screens {

void Match::Compose() { f.MatchPlay.MatchScreen(MatchScreenMode::Compose); }

void Match::Finish() { f.MatchPlay.MatchScreen(MatchScreenMode::Finish); }

// The square (or the pass button) is found by the match itself, at the press.
void Match::Press(int x, int y) {
  f.MatchPlay.BoardClick(x, y);
  f.MatchPlay.MatchScreen(MatchScreenMode::Press);
}

void Match::Release() { f.MatchPlay.MatchScreen(MatchScreenMode::Release); }

void Match::KomaTick(int step) { f.MatchPlay.DiscStep(step); }

}  // namespace tess::screens
