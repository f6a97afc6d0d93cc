/*
 * Passes the title screen's events to f.Menus.TitleScreen with a mode as the argument, while the
 * hit test and the button drawing stay here and share TitleGrid's layout.
 */
#include "gfx/PictureCatalogue.h"
#include "shell/XP_Form.h"
#include "shell/screens/Screens.h"

namespace tess::screens {

void Title::Compose() { f.Menus.TitleScreen(TitleMode::Compose); }

void Title::Finish() { f.Menus.TitleScreen(TitleMode::Finish); }

void Title::GiveMenuBack() {
  f.Start_Btn.SetEnabled(true);
  if (f.Progress.CanContinue == 1) f.ReStart_Btn.SetEnabled(true);
}

void Title::Press(int x, int y) {
  // Stored before the call, because TitleScreen is given only the mode.
  f.Play.PressedButton = HitTest(x, y);
  f.Menus.TitleScreen(TitleMode::Press);
}

void Title::Release() { f.Menus.TitleScreen(TitleMode::Release); }

// The highlight follows the pointer: every live button is drawn plain again, then the one under
// the pointer lit.
void Title::Move(int x, int y) {
  f.Menus.TitleScreen(TitleMode::Finish);
  const int n = HitTest(x, y);
  if (n == 0 || f.Input.ActiveButtons[n] == 0) return;
  DrawButton(ButtonLook::Lit, n, false);
}

int Title::HitTest(int x, int y) const { return HitTestLayout(x, y, TitleGrid); }

void Title::DrawButton(ButtonLook look, int n, bool toBackBuffer) {
  // Button numbers start at 1 and cells at 0, so button 1 is drawn in cell 0 and number 0 draws
  // nothing.
  if (n < 1 || n > TitleGrid.Count) return;
  f.Gfx.DrawImagePart(CellRect(look, n - 1, 125, 24, {0, 0}), GridCellRect(n - 1, TitleGrid), PictureId::Buttons,
                      toBackBuffer);
}

}  // namespace tess::screens
