#pragma once
// The compositing primitives every screen is built from, and one step of the screen wipe. Each
// draws on BackBuffer (toBackBuffer) or straight on the screen, and reads its pictures from the
// archive on every call.
#include <cstdint>
#include <string>

#include "gfx/PictureCatalogue.h"
#include "gfx/Surfaces.h"
#include "platform/Bitmap.h"
#include "platform/Colour.h"
#include "platform/Rect.h"

namespace tess {

class Archive;
class Bitmap;
class Host;
struct Picture;

inline constexpr Rect WipeBand{0, 0, 32, ScreenHeight};
inline constexpr Rgb ShadingGrey = 0x505050;  // 80 in each channel

// The per-pixel blend of source through the stored row bytes of mask, at (x, y) on target.
void BlendThroughMask(Bitmap& target, int x, int y, const Bitmap& source, const Picture& mask);
// Every channel of r darkened to (v * 80) div 255.
void ShadeInPlace(Bitmap& bitmap, const Rect& r);
// The pixels of r on target become source's, darkened; where r leaves source, the shading grey.
void ShadeOnto(Bitmap& target, const Bitmap& source, const Rect& r);

enum class TextBackground : int32_t { Transparent = 0, Opaque = 1 };

class Compositor {
 public:
  Compositor(Host& host, const Surfaces& surfaces, Archive& files) : host_(host), surfaces_(surfaces), files_(files) {}

  void DrawImagePart(const Rect& srcRect, const Rect& dstRect, int imageId, bool toBackBuffer);
  void DrawSprite(const Rect& srcRect, const Rect& dstRect, int imageId, bool toBackBuffer);
  void DrawMasked(int x, int y, int imageId, int maskImageId, Bitmap& target);
  // BackBuffer's rect, darkened, onto the same place of BackBuffer itself or of the screen.
  void ShadeRect(const Rect& rect, bool toBackBuffer);
  void DrawNumber(int x, int y, int value, bool toBackBuffer);
  // On both canvases: the game's font at `size` points in `colour`, over black when opaque.
  void SetTextStyle(TextBackground background, int size, Rgb colour);
  void DrawTextLine(int row, const std::string& text);
  void WipeStep(int step);

  // Text at (x, y) on the screen or BackBuffer, in that canvas's current style.
  void TextOut(int x, int y, const std::string& text, bool toBackBuffer = false);
  // Copies rect of BackBuffer onto the same place of the screen.
  void RevealRect(const Rect& rect);

 private:
  Host& host_;
  const Surfaces& surfaces_;
  Archive& files_;
  Bitmap band_;  // the wipe's next band, reused from step to step
};

}  // namespace tess
