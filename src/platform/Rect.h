#pragma once
#include <algorithm>

namespace tess {

struct Point {
  int X = 0, Y = 0;
};

// Left, top, right, bottom in pixels; right and bottom are exclusive.
struct Rect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;

  constexpr int Width() const { return Right - Left; }
  constexpr int Height() const { return Bottom - Top; }
  constexpr bool Empty() const { return Left >= Right || Top >= Bottom; }
  constexpr Rect Moved(int dx, int dy) const { return {Left + dx, Top + dy, Right + dx, Bottom + dy}; }
  constexpr Rect Intersect(const Rect& o) const {
    return {std::max(Left, o.Left), std::max(Top, o.Top), std::min(Right, o.Right), std::min(Bottom, o.Bottom)};
  }
  // The smallest rectangle that holds both; an empty one adds nothing.
  constexpr Rect Union(const Rect& o) const {
    if (Empty()) return o;
    if (o.Empty()) return *this;
    return {std::min(Left, o.Left), std::min(Top, o.Top), std::max(Right, o.Right), std::max(Bottom, o.Bottom)};
  }
  static constexpr Rect XYWH(int x, int y, int w, int h) { return {x, y, x + w, y + h}; }
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace tess
