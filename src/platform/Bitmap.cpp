#include "platform/Bitmap.h"

#include <algorithm>
#include <cstring>

#include "platform/PixelRows.h"

namespace tess {

namespace {

// Rectangles worked out in 64 bits, so that a picture placed far off the surface, or a
// rectangle spanning the whole int range, cannot overflow while it is clipped.
struct WideRect {
  int64_t Left, Top, Right, Bottom;

  explicit WideRect(const Rect& r) : Left(r.Left), Top(r.Top), Right(r.Right), Bottom(r.Bottom) {}
  WideRect(int64_t l, int64_t t, int64_t r, int64_t b) : Left(l), Top(t), Right(r), Bottom(b) {}

  int64_t Width() const { return Right - Left; }
  int64_t Height() const { return Bottom - Top; }
  bool Empty() const { return Left >= Right || Top >= Bottom; }
  WideRect Moved(int64_t dx, int64_t dy) const { return {Left + dx, Top + dy, Right + dx, Bottom + dy}; }
  WideRect Intersect(const WideRect& o) const {
    return {std::max(Left, o.Left), std::max(Top, o.Top), std::min(Right, o.Right), std::min(Bottom, o.Bottom)};
  }
  // Back to int, for a rectangle already clipped to a surface.
  Rect Narrow() const {
    return {static_cast<int>(Left), static_cast<int>(Top), static_cast<int>(Right), static_cast<int>(Bottom)};
  }
};

// Nearest-pixel sampling: destination pixel i of dstLength maps to the source pixel under its
// centre. The product can exceed 64 bits for rectangles near the int limits, hence 128 bits.
int64_t SampleIndex(int64_t i, int64_t srcLength, int64_t dstLength) {
  const __int128 centre = static_cast<__int128>(2 * i + 1) * srcLength;
  return static_cast<int64_t>(centre / (2 * static_cast<__int128>(dstLength)));
}

// For each destination position from `first` to `last` - 1, the source index it samples, or -1
// where that lies outside 0..srcLimit - 1.
std::vector<int> SampleMap(int64_t first, int64_t last, int64_t dstStart, int64_t dstLength, int64_t srcStart,
                           int64_t srcLength, int64_t srcLimit) {
  std::vector<int> map;
  map.reserve(static_cast<size_t>(last - first));
  for (int64_t d = first; d < last; ++d) {
    const int64_t s = srcStart + SampleIndex(d - dstStart, srcLength, dstLength);
    map.push_back(s >= 0 && s < srcLimit ? static_cast<int>(s) : -1);
  }
  return map;
}

// Copies the part of src that lands on dst when src's origin is placed at (dx, dy), limited to
// `limit` in dst's coordinates. Whole rows at a time: this is the path most drawing takes.
void CopyShifted(Bitmap& dst, const WideRect& limit, int64_t dx, int64_t dy, const Bitmap& src) {
  const WideRect area =
      limit.Intersect(WideRect(dst.Bounds())).Intersect(WideRect(src.Bounds()).Moved(dx, dy));
  if (area.Empty()) return;
  const size_t rowBytes = static_cast<size_t>(area.Width()) * sizeof(uint32_t);
  for (int64_t y = area.Top; y < area.Bottom; ++y)
    std::memcpy(dst.Row(static_cast<int>(y)) + area.Left, src.Row(static_cast<int>(y - dy)) + (area.Left - dx),
                rowBytes);
  dst.MarkChanged(area.Narrow());
}

}  // namespace

Bitmap::Bitmap(int width, int height, Rgb fill) { SetSize(width, height, fill); }

void Bitmap::SetSize(int width, int height, Rgb fill) {
  Resize(width, height);
  Fill(Bounds(), fill);
}

void Bitmap::Resize(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  pixels_.resize(static_cast<size_t>(width_) * height_);
  changed_ = Bounds();
}

Rgb Bitmap::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return RgbOf(Row(y)[x]);
}

void Bitmap::SetPixel(int x, int y, Rgb colour) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  Row(y)[x] = PixelOf(colour);
  MarkChanged({x, y, x + 1, y + 1});
}

void Bitmap::Fill(const Rect& r, Rgb colour) {
  const Rect area = r.Intersect(Bounds());
  if (area.Empty()) return;
  const auto fillRow = PixelRows().FillRow;
  for (int y = area.Top; y < area.Bottom; ++y) fillRow(Row(y) + area.Left, PixelOf(colour), area.Width());
  MarkChanged(area);
}

void Bitmap::CopyRect(const Rect& dstRect, const Bitmap& src, const Rect& srcRect) {
  // Copying within one surface reads from a snapshot, so overlapping areas come out right.
  if (&src == this) return CopyRect(dstRect, Bitmap(src), srcRect);
  const WideRect dst(dstRect), from(srcRect);
  if (dst.Empty() || from.Empty()) return;
  const WideRect visible = dst.Intersect(WideRect(Bounds()));
  if (visible.Empty()) return;

  if (dst.Width() == from.Width() && dst.Height() == from.Height()) {
    CopyShifted(*this, visible, dst.Left - from.Left, dst.Top - from.Top, src);
    return;
  }

  const std::vector<int> columns =
      SampleMap(visible.Left, visible.Right, dst.Left, dst.Width(), from.Left, from.Width(), src.Width());
  const std::vector<int> rows =
      SampleMap(visible.Top, visible.Bottom, dst.Top, dst.Height(), from.Top, from.Height(), src.Height());
  for (size_t j = 0; j < rows.size(); ++j) {
    if (rows[j] < 0) continue;
    const uint32_t* in = src.Row(rows[j]);
    uint32_t* out = Row(static_cast<int>(visible.Top) + static_cast<int>(j)) + visible.Left;
    for (size_t i = 0; i < columns.size(); ++i)
      if (columns[i] >= 0) out[i] = in[columns[i]];
  }
  MarkChanged(visible.Narrow());
}

void Bitmap::Draw(int x, int y, const Bitmap& src) {
  if (&src == this) return Draw(x, y, Bitmap(src));
  CopyShifted(*this, WideRect(Bounds()), x, y, src);
}

void Bitmap::DrawTransparent(int x, int y, const Bitmap& src, Rgb key) {
  if (&src == this) return DrawTransparent(x, y, Bitmap(src), key);
  const WideRect area = WideRect(Bounds()).Intersect(WideRect(src.Bounds()).Moved(x, y));
  if (area.Empty()) return;
  const Rgb keyColour = RgbOf(key);
  for (int64_t ty = area.Top; ty < area.Bottom; ++ty) {
    const uint32_t* in = src.Row(static_cast<int>(ty - y));
    uint32_t* out = Row(static_cast<int>(ty));
    for (int64_t tx = area.Left; tx < area.Right; ++tx) {
      const uint32_t pixel = in[tx - x];
      if (RgbOf(pixel) != keyColour) out[tx] = pixel;
    }
  }
  MarkChanged(area.Narrow());
}

void Bitmap::StretchDraw(const Rect& dstRect, const Bitmap& src) { CopyRect(dstRect, src, src.Bounds()); }

}  // namespace tess
