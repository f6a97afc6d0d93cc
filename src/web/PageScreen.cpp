#include "web/PageScreen.h"

#include <emscripten.h>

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
  const Rect changed = game_.ImageBa.TakeChanged();
  const bool shown = game_.ImageBaVisible && !screen.IsEmpty();
  if (!shown) {
    if (drawn_ && !pictureShown_ && game_.Colour == colour_) return;
    PageFill(RedOf(game_.Colour), GreenOf(game_.Colour), BlueOf(game_.Colour));
  } else if (!drawn_ || !pictureShown_) {
    PageBlit(screen.Data(), screen.Width(), 0, 0, screen.Width(), screen.Height());
  } else if (!changed.Empty()) {
    PageBlit(screen.Data(), screen.Width(), changed.Left, changed.Top, changed.Right, changed.Bottom);
  }
  drawn_ = true;
  pictureShown_ = shown;
  colour_ = game_.Colour;
}

}  // namespace tess
