/*
 * Shows the logo directly on the visible screen while the title is composed behind it, then passes
 * the running transition on to the title.
 */
#include "gfx/PictureCatalogue.h"
#include "shell/XP_Form.h"
#include "shell/screens/Screens.h"

namespace tess::screens {

namespace {

constexpr int HandOverStep = 2;

}  // namespace

// Step 1 matches neither branch and draws nothing, so the logo stays untouched until the
// hand-over.
void Logo::TransitionStep(int step) {
  if (step == 0)
    Screen::TransitionStep(step);
  else if (step == HandOverStep)
    f.Screens.ContinueAsTitlesWipe();
}

void Logo::Compose() {
  f.Files.DrawFullScreen(PictureId::LogoBackground, false);
  f.Files.DrawImage(LogoAt.X, LogoAt.Y, PictureId::Logo, false);
  f.Gfx.SetTextStyle(TextBackground::Transparent, 12, White);
  f.Screens.Object<Title>(ScreenState::Title).Compose();
}

}  // namespace tess::screens
