#include "gfx/PictureCatalogue.h"
#include "shell/XP_Form.h"
#include "shell/screens/Screens.h"

namespace tess::screens {

namespace {

enum TitleButton : int32_t { NewGame = 1, Continue = 2, ToGallery = 3, Exit = 4 };

}  // namespace

void Title::Compose() {
  f.Files.DrawImage(0, 0, PictureId::TitleBackground, true);
  f.Screens.ClearActiveButtons();
}

void Title::Finish() { DrawLiveButtons(); }

void Title::GiveMenuBack() {
  f.Start_Btn.SetEnabled(true);
  if (f.Progress.CanContinue == 1) f.ReStart_Btn.SetEnabled(true);
}

// New game and exit are live, the continue button while 続きから is, and the gallery once the story
// has reached a match. Also run at every pointer movement, to take the highlight off.
void Title::DrawLiveButtons() {
  PointerInput& input = f.Input;
  DrawButton(ButtonLook::Normal, NewGame, false);
  input.ActiveButtons[NewGame] = 1;
  DrawButton(ButtonLook::Normal, Exit, false);
  input.ActiveButtons[Exit] = 1;
  if (f.ReStart_Btn.Enabled()) {
    DrawButton(ButtonLook::Normal, Continue, false);
    input.ActiveButtons[Continue] = 1;
  }
  if (f.Progress.CanContinue == 1) {
    DrawButton(ButtonLook::Normal, ToGallery, false);
    input.ActiveButtons[ToGallery] = 1;
  }
}

// The button is remembered at the press; a press on a button that is not live is dropped.
void Title::Press(int x, int y) {
  int32_t& pressed = f.Input.PressedButton;
  pressed = HitTest(x, y);
  if (pressed == 0) return;
  if (f.Input.ActiveButtons[pressed] == 0) {
    pressed = 0;
    return;
  }
  f.Input.TitleButton = pressed;
  ShowPressed(pressed);
}

void Title::Release() {
  switch (f.Input.TitleButton) {
    case NewGame: f.Screens.ResetAndStart(StartMode::NewGame); break;
    case Continue: f.Screens.ResetAndStart(StartMode::Continue); break;
    case ToGallery: f.Screens.SetScreen(ScreenState::Gallery); break;
    case Exit: f.host.CloseMainWindow(); break;
    default: break;
  }
}

// The highlight follows the pointer: every live button is drawn plain again, then the one under
// the pointer lit.
void Title::Move(int x, int y) {
  DrawLiveButtons();
  const int n = HitTest(x, y);
  if (n == 0 || f.Input.ActiveButtons[n] == 0) return;
  DrawButton(ButtonLook::Lit, n, false);
}

int Title::HitTest(int x, int y) const { return HitTestLayout(x, y, TitleGrid); }

void Title::DrawButton(ButtonLook look, int n, bool toBackBuffer) {
  if (n < 1 || n > TitleGrid.Count) return;
  f.Gfx.DrawImagePart(TitleButtonCell(look, n), GridCellRect(n - 1, TitleGrid), PictureId::Buttons, toBackBuffer);
}

std::vector<KeyTarget> Title::KeyTargets() const {
  return LiveTargets(TitleGrid.Count, [](int n) { return GridCellRect(n - 1, TitleGrid); });
}

}  // namespace tess::screens
