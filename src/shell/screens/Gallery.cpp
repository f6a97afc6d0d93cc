/*
 * Connects the gallery's pointer events and button drawing to GalleryScreen. A press leaves its
 * hotspot in PressedButton, where the release finds it.
 */
#include "gfx/PictureCatalogue.h"
#include "shell/XP_Form.h"
#include "shell/screens/Screens.h"

namespace tess::screens {

namespace {

constexpr int ThumbnailHotspot = 6, BackHotspot = 7;

}  // namespace

void Gallery::Compose() { f.Menus.GalleryScreen(GalleryMode::ComposeGallery); }

// A thumbnail first; beside the thumbnails, the back button.
void Gallery::Press(int x, int y) {
  // A reference into the play state, so the test for 0 below sees the value as the
  // ThumbnailPressed call left it.
  int32_t& pressed = f.Play.PressedButton;
  pressed = ThumbnailHit(x, y);
  if (pressed > 0) f.Menus.GalleryScreen(GalleryMode::ThumbnailPressed);
  if (pressed == 0) pressed = HitTest(x, y);
  f.Menus.GalleryScreen(GalleryMode::PressedLook);
}

void Gallery::Release() { f.Menus.GalleryScreen(GalleryMode::GalleryRelease); }

int Gallery::HitTest(int x, int y) const { return InRect(x, y, GalleryLayout.BackRect) ? BackHotspot : 0; }

// The thumbnail is the one of CurrentCg.
void Gallery::DrawButton(ButtonLook look, int n, bool toBackBuffer) {
  // CurrentCg chooses the place on the screen, so it must already name the pressed thumbnail when
  // hotspot 6 is drawn.
  if (n == ThumbnailHotspot) {
    const int cg = f.Play.CurrentCg;
    const SheetCells& thumbnail = GallerySheetCells::Thumbnail;
    const Rect place =
        thumbnail.First.Moved(ThumbPosition(ThumbCoordinate::X, cg), ThumbPosition(ThumbCoordinate::Y, cg));
    f.Gfx.DrawSprite(thumbnail.Look(static_cast<int>(look)), place, PictureId::GallerySheet, toBackBuffer);
  } else if (n == BackHotspot) {
    f.Gfx.DrawImagePart(GallerySheetCells::BackButton.Look(static_cast<int>(look)), GalleryLayout.BackRect,
                        PictureId::GallerySheet, toBackBuffer);
  }
}

}  // namespace tess::screens
