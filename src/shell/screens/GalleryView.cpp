/*
 * Runs the view of one CG with its button panel. Hit tests need the panel's layout in screen
 * coordinates, while the buttons' pictures come from the panel's sheet.
 */
#include "gfx/PictureCatalogue.h"
#include "shell/XP_Form.h"
#include "shell/screens/Screens.h"

namespace tess::screens {

namespace {

// The panel's buttons on the screen.
constexpr GridLayout PanelButtons() {
  // A copy, so the shift by the panel's corner leaves the shared layout as it is.
  GridLayout g = GalleryLayout.PanelButtons;
  g.X += GalleryLayout.PanelRect.Left;
  g.Y += GalleryLayout.PanelRect.Top;
  return g;
}

}  // namespace

void GalleryView::Compose() { f.Menus.GalleryScreen(GalleryMode::ComposeView); }

void GalleryView::Finish() { f.Menus.GalleryScreen(GalleryMode::FinishView); }

void GalleryView::Press(int x, int y) {
  f.Play.PressedButton = HitTest(x, y);
  f.Menus.GalleryScreen(GalleryMode::ViewPress);
}

void GalleryView::Release() { f.Menus.GalleryScreen(GalleryMode::ViewRelease); }

int GalleryView::HitTest(int x, int y) const { return HitTestLayout(x, y, PanelButtons()); }

// Hotspot 0 is the panel itself.
void GalleryView::DrawButton(ButtonLook look, int n, bool toBackBuffer) {
  // The sheet has the panel in its top 28 rows and one 22-pixel row per look below. Button 3 with
  // look value 1 is cut at (58, 50) and drawn at (731, 553).
  if (n == 0)
    f.Gfx.DrawImagePart({0, 0, 130, 28}, GalleryLayout.PanelRect, PictureId::GalleryPanel, toBackBuffer);
  else if (n >= 1 && n <= 4)
    f.Gfx.DrawImagePart(Rect::XYWH(29 * (n - 1), 28 + 22 * static_cast<int>(look), 29, 22),
                        Rect::XYWH(671 + 30 * (n - 1), 553, 29, 22), PictureId::GalleryPanel, toBackBuffer);
}

}  // namespace tess::screens
