#include "web/PageScreen.h"

#include <emscripten.h>

#include "shell/KeyInput.h"
#include "shell/XP_Form.h"

namespace tess {

namespace {

// The width x height pixels at `rgba` (red, green, blue and alpha bytes, as the canvas takes them)
// onto the canvas at (left, top), read where they lie in the module's memory.
EM_JS(void, PageBlit, (const uint32_t* rgba, int width, int height, int left, int top), {
  Module.page.screen.blit(new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4), width, height),
                          left, top);
});
EM_JS(void, PageFill, (int red, int green, int blue), { Module.page.screen.fill(red, green, blue); });

// A screen pixel (blue, green, red and a byte the game leaves alone) as the canvas takes it, opaque.
constexpr uint32_t CanvasPixel(uint32_t bgrx) {
  return 0xFF000000u | (bgrx & 0xFFu) << 16 | (bgrx & 0xFF00u) | (bgrx >> 16 & 0xFFu);
}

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
  const int width = part.Width(), height = part.Height();
  canvasPixels_.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) {
    const uint32_t* in = from->Data() + static_cast<size_t>(part.Top + y) * static_cast<size_t>(from->Width()) + part.Left;
    uint32_t* out = canvasPixels_.data() + static_cast<size_t>(y) * static_cast<size_t>(width);
    for (int x = 0; x < width; ++x) out[x] = CanvasPixel(in[x]);
  }
  PageBlit(canvasPixels_.data(), width, height, part.Left, part.Top);
}

}  // namespace tess
