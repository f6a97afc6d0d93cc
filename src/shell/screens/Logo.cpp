/*
 * Replaces the default transition: after composing, step 1 does nothing and step 2 hands over to
 * the title's wipe.
 */
#include "shell/XP_Form.h"
#include "shell/screens/Screens.h"

namespace tess::screens {

namespace {

constexpr int HandOverStep = 2;

}  // namespace

void Logo::TransitionStep(int step) {
  if (step == 0)
    Screen::TransitionStep(step);
  else if (step == HandOverStep)
    f.Screens.ContinueAsTitlesWipe();
}

void Logo::Compose() { f.Menus.LogoScreen(); }

}  // namespace tess::screens
