#include "shell/Hotspots.h"

namespace tess {

Rect CellRect(int state, int index, int width, int height, Point origin) {
  const int left = origin.X + state * width, top = origin.Y + index * height;
  return {left, top, left + width, top + height};
}

Rect GridCellRect(int k, const GridLayout& g) {
  const int left = g.GapX != 0 ? g.X + k * (g.Width + g.GapX) : g.X;
  const int top = g.GapX != 0 ? g.Y : g.Y + k * (g.Height + g.GapY);
  return {left, top, left + g.Width, top + g.Height};
}

// Every range is half-open: the left and top edges belong to a cell, the right and bottom do not.
int HitTestGrid(int kind, int x, int y, const GridLayout& g) {
  if (kind == 1) {
    if (x < g.X || x >= g.X + g.Width) return 0;
    for (int k = 0; k < g.Count; ++k) {
      const int top = g.Y + k * (g.Height + g.GapY);
      if (top <= y && y < top + g.Height) return k + 1;
    }
  } else if (kind == 2) {
    if (y < g.Y || y >= g.Y + g.Height) return 0;
    for (int k = 0; k < g.Count; ++k) {
      const int left = g.X + k * (g.Width + g.GapX);
      if (left <= x && x < left + g.Width) return k + 1;
    }
  }
  return 0;
}

int InRect(int x, int y, const Rect& r) { return r.Left <= x && x < r.Right && r.Top <= y && y < r.Bottom ? 1 : 0; }

int32_t ThumbMetric(int row, int field) {
  switch (field) {
    case 1: return 122;
    case 2: return 120 + 35 * (row - 1);
    case 3: return 46;
    case 4: return 30;
    case 5: return 10;
    case 6: return 5;
    case 7: return 5;
    default: return 0;
  }
}

GridLayout ThumbRow(int row) {
  return {ThumbMetric(row, 1), ThumbMetric(row, 2), ThumbMetric(row, 3), ThumbMetric(row, 4),
          ThumbMetric(row, 5), ThumbMetric(row, 6), ThumbMetric(row, 7)};
}

// Ten thumbnails a row; the five CGs fill the first row.
int32_t ThumbPosition(int kind, int n) {
  const int row = (n - 1) / 10 + 1;
  if (kind == 1) return 56 * ((n - 1) % 10) + 122;
  if (kind == 2) return 120 + 35 * (row - 1);
  return row;
}

}  // namespace tess
