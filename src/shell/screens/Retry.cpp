/*
 * Shows the stage and the retries left, then offers a return to the title and, while retries
 * remain, another go through the match introduction. Finish marks the live buttons in
 * ActiveButtons, which Press and KeyTargets consult; Press leaves its hit in PressedButton for
 * Release to act on.
 */
#include "gfx/PictureCatalogue.h"
#include "shell/XP_Form.h"
#include "shell/screens/Screens.h"

namespace tess::screens {

namespace {

enum RetryButton : int32_t { Again = 1, ToTitle = 2, Third = 3 };

}  // namespace

// Every button starts in its not-live look.
void Retry::Compose() {
  f.Files.DrawImage(0, 0, PictureId::RetryBackground, true);
  // The archive holds portraits for the first character only; others show none.
  if (f.Play.Character == 1)
    f.Gfx.DrawMasked(RetryPortraitAt.X, RetryPortraitAt.Y, PictureId::PortraitBase + 1, PictureId::PortraitMaskBase + 1, *f.BackBuffer);
  f.Gfx.DrawNumber(RetryStageAt.X, RetryStageAt.Y, f.Match.Stage, true);
  f.Gfx.DrawNumber(RetriesLeftAt.X, RetriesLeftAt.Y, f.Match.RetriesLeft, true);
  for (int n : {Third, ToTitle, Again}) DrawButton(ButtonLook::Lit, n, true);
  // No button is live until Finish has run, whatever the previous screen left marked.
  f.Screens.ClearActiveButtons();
}

// Button 3 keeps its not-live look.
void Retry::Finish() {
  PointerInput& input = f.Input;
  input.ActiveButtons[ToTitle] = 1;
  // At 0 retries Again stays dead, so Release cannot take 1 from 0, which the cast to uint8_t
  // would turn into 255.
  if (f.Match.RetriesLeft > 0) input.ActiveButtons[Again] = 1;
  for (int n : {ToTitle, Again})
    if (input.ActiveButtons[n] == 1) DrawButton(ButtonLook::Normal, n, false);
}

void Retry::Press(int x, int y) {
  int32_t& pressed = f.Input.PressedButton;
  pressed = HitTest(x, y);
  // A dead button counts as no hit: PressedButton returns to 0, nothing sounds, and Release finds
  // nothing to do.
  if (pressed != 0 && f.Input.ActiveButtons[pressed] == 0) pressed = 0;
  if (pressed > 0) ShowPressed(pressed);
}

void Retry::Release() {
  const int32_t pressed = f.Input.PressedButton;
  if (pressed == Again) {
    f.Match.RetriesLeft = static_cast<uint8_t>(f.Match.RetriesLeft - 1);
    f.Screens.SetScreen(ScreenState::MatchIntro);
  } else if (pressed == ToTitle) {
    f.Screens.ResetAndStart(StartMode::BackToTitle);
  }
}

// Button 3 stands apart from the column of buttons 1 and 2.
int Retry::HitTest(int x, int y) const {
  const int hit = HitTestLayout(x, y, RetryGrid);
  // The grid is asked first; button 3's own rectangle counts only when the grid reports 0.
  return hit == 0 && InRect(x, y, RetryButton3) == 1 ? Third : hit;
}

void Retry::DrawButton(ButtonLook look, int n, bool toBackBuffer) {
  if (n == Again || n == ToTitle)
    f.Gfx.DrawImagePart(RetryButtonCell(look, n), GridCellRect(n - 1, RetryGrid), PictureId::Buttons, toBackBuffer);
  else if (n == Third)
    f.Gfx.DrawImagePart(RetryButtonCell(look, n), RetryButton3, PictureId::Buttons, toBackBuffer);
}

std::vector<KeyTarget> Retry::KeyTargets() const {
  // Third doubles as the count, so hotspots 1 to 3 are checked and the dead ones dropped.
  return LiveTargets(Third, [](int n) { return n == Third ? RetryButton3 : GridCellRect(n - 1, RetryGrid); });
}

}  // namespace tess::screens
