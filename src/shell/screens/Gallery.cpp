#include "gfx/PictureCatalogue.h"
#include "shell/XP_Form.h"
#include "shell/screens/Screens.h"

namespace tess::screens {

namespace {

constexpr int ThumbnailHotspot = 6, BackHotspot = 7;

}  // namespace

std::string Gallery::Caption(int n) {
  std::string digits = std::to_string(n);
  return std::string(digits.size() < 3 ? 3 - digits.size() : 0, ' ') + digits;
}

std::vector<std::string> Gallery::Captions() {
  std::vector<std::string> captions;
  for (int n = 1; n <= CgCount; ++n) captions.push_back(Caption(n));
  return captions;
}

// The gallery has no finishing step: its thumbnails and back button react as soon as the wipe
// ends, and they do not use ActiveButtons.
void Gallery::Compose() {
  f.Files.DrawImage(0, 0, PictureId::GalleryBackground, true);
  DrawButton(ButtonLook::Normal, BackHotspot, true);
  for (int n = 1; n <= CgCount; ++n) {
    f.Play.CurrentCg = static_cast<uint8_t>(n);
    DrawButton(f.Progress.CgUnlocked[n] > 0 ? ButtonLook::Normal : ButtonLook::Lit, ThumbnailHotspot, true);
  }
  DrawCaptions();
  f.Play.CurrentCg = 0;
  f.Play.ScriptCursor = 0;
  f.Cg.SetViewedFromGallery(false);
}

void Gallery::DrawCaptions() {
  for (int n = 1; n <= CgCount; ++n) {
    const int x = ThumbPosition(ThumbCoordinate::X, n), y = ThumbPosition(ThumbCoordinate::Y, n);
    const int w = ThumbMetric(1, ThumbField::Width), h = ThumbMetric(1, ThumbField::Height);
    f.Gfx.SetTextStyle(TextBackground::Transparent, 14, Black);
    f.Gfx.TextOut(x + w - 38, y + h - 20, Caption(n), true);
    f.Gfx.SetTextStyle(TextBackground::Transparent, 14, White);
    f.Gfx.TextOut(x + 7, y + 9, Caption(n), true);
  }
}

// A thumbnail first; beside the thumbnails, the back button. A locked thumbnail is refused; an
// unlocked one becomes the current CG, and the press is the thumbnail hotspot's.
void Gallery::Press(int x, int y) {
  int32_t& pressed = f.Input.PressedButton;
  pressed = ThumbnailHit(x, y);
  if (pressed > 0) {
    if (f.Progress.CgUnlocked[pressed] == 0) {
      pressed = 0;
      f.Sound.PlayCue(Cue::Refused);
    } else {
      f.Play.CurrentCg = static_cast<uint8_t>(pressed);
      pressed = ThumbnailHotspot;
    }
  }
  if (pressed == 0) pressed = HitTest(x, y);
  if (pressed > 0) ShowPressed(pressed);
}

void Gallery::Release() {
  const int32_t pressed = f.Input.PressedButton;
  if (pressed == ThumbnailHotspot) f.Screens.SetScreen(ScreenState::GalleryView);
  if (pressed == BackHotspot) f.Screens.ResetAndStart(StartMode::BackToTitle);
}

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

// The unlocked thumbnails, then the back button.
std::vector<KeyTarget> Gallery::KeyTargets() const {
  std::vector<KeyTarget> targets;
  const int w = ThumbMetric(1, ThumbField::Width), h = ThumbMetric(1, ThumbField::Height);
  for (int n = 1; n <= CgCount; ++n)
    if (f.Progress.CgUnlocked[n] != 0)
      targets.push_back({n, Rect::XYWH(ThumbPosition(ThumbCoordinate::X, n), ThumbPosition(ThumbCoordinate::Y, n), w, h)});
  targets.push_back({BackHotspot, GalleryLayout.BackRect});
  return targets;
}

}  // namespace tess::screens
