#include "web/PageScreen.h"

#include <emscripten.h>

#include "shell/KeyInput.h"
#include "shell/XP_Form.h"

namespace tess {

namespace {

// The screen's pixels are blue, green, red and an opaque byte; the canvas takes red first.
EM_JS(void, PageBlit, (const uint32_t* pixels, int width, int left, int top, int right, int bottom), {
  Module.page.screen.blit(HEAPU8, pixels, width, left, top, right, bottom);
});
EM_JS(void, PageFill, (int red, int green, int blue), { Module.page.screen.fill(red, green, blue); });

}  // namespace

void PageScreen::ShowChanges() {
  const Bitmap& screen = game_.ImageBa;
  const std::optional<Rect> marker = game_.Keys.Marker;
  Rect changed = game_.ImageBa.TakeChanged();
  const bool shown = game_.ImageBaVisible && !screen.IsEmpty();
  if (!shown) {
    if (drawn_ && !pictureShown_ && game_.Colour == colour_) return;
    PageFill(RedOf(game_.Colour), GreenOf(game_.Colour), BlueOf(game_.Colour));
  } else if (!drawn_ || !pictureShown_) {
    Blit(screen.Bounds(), marker);
  } else {
    // A marker that moved or went away leaves the picture to be shown again where it stood.
    if (marker != marker_) {
      if (marker_) changed = changed.Union(*marker_);
      if (marker) changed = changed.Union(*marker);
    }
    if (!changed.Empty()) Blit(changed, marker);
  }
  drawn_ = true;
  pictureShown_ = shown;
  colour_ = game_.Colour;
  marker_ = shown ? marker : std::nullopt;
}

void PageScreen::Blit(const Rect& part, const std::optional<Rect>& marker) {
  const Bitmap& screen = game_.ImageBa;
  const Bitmap* from = &screen;
  if (marker && !part.Intersect(*marker).Empty()) {
    if (marked_.Width() != screen.Width() || marked_.Height() != screen.Height()) marked_.Resize(screen.Width(), screen.Height());
    marked_.CopyRect(part, screen, part);
    DrawMarker(marked_, *marker);
    from = &marked_;
  }
  PageBlit(from->Data(), from->Width(), part.Left, part.Top, part.Right, part.Bottom);
}

}  // namespace tess
