#include "gfx/PictureCatalogue.h"
#include "shell/XP_Form.h"
#include "shell/screens/Screens.h"

namespace tess::screens {

namespace {

enum PanelButton : int32_t { Panel = 0, Save = 1, Show = 2, Back = 3 };

}  // namespace

// The CG's last picture, the one its show ends on.
void GalleryView::Compose() {
  if (const CgEntry* e = f.Cg.CurrentEntry())
    f.Cg.LoadCgPicture(e->Alternate == 0 ? e->Number : e->Alternate, CgTarget::BackBuffer);
  f.ImageCG.Clear();
}

// Save and back are always live; the show only for a CG that scrolls.
void GalleryView::Finish() {
  PointerInput& input = f.Input;
  f.Screens.ClearActiveButtons();
  DrawButton(ButtonLook::Normal, Panel, false);
  input.ActiveButtons[Save] = 1;
  const CgEntry* e = f.Cg.CurrentEntry();
  if (e && (e->StepX != 0 || e->StepY != 0)) input.ActiveButtons[Show] = 1;
  input.ActiveButtons[Back] = 1;
  for (int n = 1; n <= GalleryLayout.PanelButtons.Count; ++n)
    if (input.ActiveButtons[n] == 1) DrawButton(ButtonLook::Normal, n, false);
}

void GalleryView::DrawAgain() {
  f.Screens.SwitchWithoutWipe(ScreenState::GalleryView);
  Compose();
  f.Gfx.RevealRect(WholeScreen);
  Finish();
}

// The view on the screen is whole whenever it takes a press (a release draws its button back,
// and the CG show draws the view again on its way back), so a press draws only its button's cell.
void GalleryView::Press(int x, int y) {
  int32_t& pressed = f.Input.PressedButton;
  pressed = HitTest(x, y);
  if (pressed > 0 && f.Input.ActiveButtons[pressed] == 0) {
    f.Sound.PlayCue(Cue::Refused);
    pressed = 0;
  }
  if (pressed > 0) ShowPressed(pressed);
}

void GalleryView::Release() {
  const int32_t pressed = f.Input.PressedButton;
  if (pressed == Save) {
    // Up again even when the save fails, or the next press would find the view not whole.
    try {
      f.Cg.ExportCg();
    } catch (...) {
      DrawButton(ButtonLook::Normal, Save, false);
      throw;
    }
    DrawButton(ButtonLook::Normal, Save, false);
  } else if (pressed == Show) {
    f.Cg.SetViewedFromGallery(true);
    f.Screens.SetScreen(ScreenState::CgShow);
  } else if (pressed == Back) {
    f.Screens.SetScreen(ScreenState::Gallery);
  }
}

int GalleryView::HitTest(int x, int y) const { return HitTestLayout(x, y, GalleryPanelButtons()); }

void GalleryView::DrawButton(ButtonLook look, int n, bool toBackBuffer) {
  if (n == Panel)
    f.Gfx.DrawImagePart(GalleryPanelCell, GalleryLayout.PanelRect, PictureId::GalleryPanel, toBackBuffer);
  else if (n >= 1 && n <= 4)
    f.Gfx.DrawImagePart(GalleryPanelButtonCell(look, n), GridCellRect(n - 1, GalleryPanelButtons()),
                        PictureId::GalleryPanel, toBackBuffer);
}

}  // namespace tess::screens
