#include "shell/XP_Form.h"
#include "shell/screens/Screens.h"

namespace tess::screens {

namespace {

constexpr GridLayout GalleryBackLayout{686, 541, 64, 22, 0, 0, 1};
constexpr int GallerySheet = 8;
constexpr int ThumbnailHotspot = 6, BackHotspot = 7;

}  // namespace

void Gallery::Compose() { f.Menus.GalleryScreen(GalleryMode::ComposeGallery); }

// A thumbnail first; beside the thumbnails, the back button.
void Gallery::Press(int x, int y) {
  int32_t& pressed = f.Play.PressedButton;
  pressed = ThumbnailHit(x, y);
  if (pressed > 0) f.Menus.GalleryScreen(GalleryMode::ThumbnailPressed);
  if (pressed == 0) pressed = HitTest(x, y);
  f.Menus.GalleryScreen(GalleryMode::PressedLook);
}

void Gallery::Release() { f.Menus.GalleryScreen(GalleryMode::GalleryRelease); }

int Gallery::HitTest(int x, int y) const { return HitTestLayout(x, y, GalleryBackLayout) == 1 ? BackHotspot : 0; }

// The thumbnail is the one of CurrentCg.
void Gallery::DrawButton(ButtonLook look, int n, bool toBackBuffer) {
  if (n == ThumbnailHotspot) {
    const int cg = f.Play.CurrentCg;
    f.Gfx.DrawSprite(Rect::XYWH(46 * static_cast<int>(look), 0, 46, 30),
                     Rect::XYWH(ThumbPosition(ThumbCoordinate::X, cg), ThumbPosition(ThumbCoordinate::Y, cg), 46, 30),
                     GallerySheet, toBackBuffer);
  } else if (n == BackHotspot) {
    f.Gfx.DrawImagePart(CellRect(look, 0, 64, 22, {0, 150}), GalleryLayout.BackRect, GallerySheet, toBackBuffer);
  }
}

}  // namespace tess::screens
