#pragma once
// An owned 32-bit BGRX surface with the canvas operations the game needs: the screen `ImageBa`,
// `BackBuffer`, `ImageCG` and every temporary picture are Bitmaps. Row 0 is the top row; rows are
// contiguous (stride = Width * 4 bytes), so a front end can wrap the memory as a QImage RGB32.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/Colour.h"
#include "platform/Rect.h"
#include "platform/TextStyle.h"

namespace tess {

// Leaves new elements uninitialised, so that a surface about to be overwritten whole is never
// filled first.
template <typename T>
struct UninitialisedAllocator : std::allocator<T> {
  template <typename U>
  struct rebind {
    using other = UninitialisedAllocator<U>;
  };
  // Only the construction without a value is changed; copies and fills construct as usual.
  template <typename U>
  void construct(U* at) {
    ::new (static_cast<void*>(at)) U;
  }
};

class Bitmap {
 public:
  Bitmap() = default;
  // A new surface is filled with `fill` (white, like a fresh canvas).
  Bitmap(int width, int height, Rgb fill = White);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool IsEmpty() const { return width_ == 0 || height_ == 0; }
  Rect Bounds() const { return {0, 0, width_, height_}; }

  // Resizes and refills the whole surface with `fill`. (0, 0) empties it.
  void SetSize(int width, int height, Rgb fill = White);
  // Resizes without filling: the pixels are whatever was there, for a caller that writes them
  // all. A surface that shrinks and grows again keeps its memory.
  void Resize(int width, int height);
  void Clear() { SetSize(0, 0); }

  uint32_t* Row(int y) { return pixels_.data() + static_cast<size_t>(y) * width_; }
  const uint32_t* Row(int y) const { return pixels_.data() + static_cast<size_t>(y) * width_; }
  uint32_t* Data() { return pixels_.data(); }
  const uint32_t* Data() const { return pixels_.data(); }

  // Colour of one pixel (0xRRGGBB); outside the surface: 0.
  Rgb Pixel(int x, int y) const;
  // Sets one pixel's colour; outside the surface nothing happens.
  void SetPixel(int x, int y, Rgb colour);
  void Fill(const Rect& r, Rgb colour);

  // Copies srcRect of src onto dstRect of this surface, scaled (nearest pixel) when the sizes
  // differ. Destination pixels whose source would lie outside src, or that lie outside this
  // surface, are left unchanged.
  void CopyRect(const Rect& dstRect, const Bitmap& src, const Rect& srcRect);
  // Draws the whole of src with its top-left corner at (x, y), clipped.
  void Draw(int x, int y, const Bitmap& src);
  // Draws src at (x, y) leaving out every pixel whose colour equals `key`.
  void DrawTransparent(int x, int y, const Bitmap& src, Rgb key);
  // Draws the whole of src scaled into dstRect.
  void StretchDraw(const Rect& dstRect, const Bitmap& src);

  // What changed since the last TakeChanged, as one rectangle: every operation of this class adds
  // what it wrote, and code that writes pixels through Row or Data adds it with MarkChanged. The
  // window repaints this part of the screen after each event, and nothing when it is empty.
  void MarkChanged(const Rect& r) { changed_ = changed_.Union(r.Intersect(Bounds())); }
  Rect TakeChanged() { return std::exchange(changed_, Rect{}); }

  // The canvas's current text style (set by the game's SetTextStyle; read by Host::TextOut).
  TextStyle Font;

  friend bool operator==(const Bitmap& a, const Bitmap& b) {
    return a.width_ == b.width_ && a.height_ == b.height_ && a.pixels_ == b.pixels_;
  }

 private:
  int width_ = 0, height_ = 0;
  Rect changed_;
  std::vector<uint32_t, UninitialisedAllocator<uint32_t>> pixels_;
};

}  // namespace tess
