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

Rect CellRect(ButtonLook look, int index, int width, int height, Point origin);
Rect GridCellRect(int k, const GridLayout& layout);
// The cell of a column or a row under (x, y): 1..Count or 0.
int HitTestGrid(Axis kind, int x, int y, const GridLayout& layout);
// A screen's hotspot under (x, y): its layout is a column when gapX is 0, else a row.
int HitTestLayout(int x, int y, const GridLayout& layout);
int InRect(int x, int y, const Rect& r);

}  // namespace tess
