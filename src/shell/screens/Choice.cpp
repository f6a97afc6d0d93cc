/*
 * A press stores its hotspot in PressedButton before ChoiceScreen runs, because the release acts
 * on that stored value.
 */
#include "shell/XP_Form.h"
#include "shell/screens/Screens.h"

namespace tess::screens {

void Choice::Press(int x, int y) {
  f.Play.PressedButton = HitTest(x, y);
  f.Choices.ChoiceScreen(ChoiceMode::Press);
}

void Choice::Release() { f.Choices.ChoiceScreen(ChoiceMode::Release); }

int Choice::HitTest(int x, int y) const { return HitTestLayout(x, y, ChoiceGrid); }

}  // namespace tess::screens
