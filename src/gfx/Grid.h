#pragma once
// Grids of equal cells: the rows and columns that buttons, panel markers and sheet cells stand
// in, the looks a button's cells come in, and the hit tests that turn a pointer position into a
// cell number. Every screen and the packer's sheet recipes lay their cells out with these.
#include <cstdint>

#include "platform/Rect.h"

namespace tess {

// The looks of a button, each a column of its sheet. The third is the title's highlight and the
// not-live look of the retry buttons and locked thumbnails.
enum class ButtonLook : int32_t { Normal = 0, Pressed = 1, Lit = 2 };

enum class Axis : int32_t { Column = 1, Row = 2 };

// A row (gapX != 0) or column (gapX == 0) of equal cells, numbered 1..Count.
struct GridLayout {
  int32_t X, Y, Width, Height, GapX, GapY, Count;
};

// The cell of `look` (a column) and `index` (a row) on a sheet of width x height cells from origin.
constexpr Rect CellRect(ButtonLook look, int index, int width, int height, Point origin) {
  const int left = origin.X + static_cast<int>(look) * width, top = origin.Y + index * height;
  return {left, top, left + width, top + height};
}
// Cell k (from 0) of a grid.
constexpr Rect GridCellRect(int k, const GridLayout& g) {
  const int left = g.GapX != 0 ? g.X + k * (g.Width + g.GapX) : g.X;
  const int top = g.GapX != 0 ? g.Y : g.Y + k * (g.Height + g.GapY);
  return {left, top, left + g.Width, top + g.Height};
}
// The cell of a column or a row under (x, y): 1..Count or 0.
int HitTestGrid(Axis kind, int x, int y, const GridLayout& layout);
// A screen's hotspot under (x, y): its layout is a column when gapX is 0, else a row.
int HitTestLayout(int x, int y, const GridLayout& layout);
int InRect(int x, int y, const Rect& r);

}  // namespace tess
