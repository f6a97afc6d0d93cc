#include "gfx/Grid.h"

namespace tess {

// Every range is half-open: the left and top edges belong to a cell, the right and bottom do not.
int HitTestGrid(Axis kind, int x, int y, const GridLayout& g) {
  if (kind == Axis::Column) {
    if (x < g.X || x >= g.X + g.Width) return 0;
    for (int k = 0; k < g.Count; ++k) {
      const int top = g.Y + k * (g.Height + g.GapY);
      if (top <= y && y < top + g.Height) return k + 1;
    }
  } else if (kind == Axis::Row) {
    if (y < g.Y || y >= g.Y + g.Height) return 0;
    for (int k = 0; k < g.Count; ++k) {
      const int left = g.X + k * (g.Width + g.GapX);
      if (left <= x && x < left + g.Width) return k + 1;
    }
  }
  return 0;
}

int HitTestLayout(int x, int y, const GridLayout& layout) {
  return HitTestGrid(layout.GapX == 0 ? Axis::Column : Axis::Row, x, y, layout);
}

int InRect(int x, int y, const Rect& r) { return r.Left <= x && x < r.Right && r.Top <= y && y < r.Bottom ? 1 : 0; }

}  // namespace tess
