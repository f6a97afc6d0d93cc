#include "shell/XP_Form.h"
#include "shell/screens/Screens.h"

namespace tess::screens {

void EndNotice::Finish() { f.Menus.EndNoticeScreen(EndNoticeMode::Finish); }

// Anywhere on the notice: the press is heard, the release goes back to the title.
void EndNotice::Press(int, int) { f.Sound.PlayCue(Cue::Click); }

void EndNotice::Release() { f.Menus.EndNoticeScreen(EndNoticeMode::Release); }

}  // namespace tess::screens
