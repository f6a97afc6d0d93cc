#pragma once
// Hotspot grids: where the buttons of every screen lie, and the hit tests that turn a pointer
// position into a hotspot number.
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

inline constexpr GridLayout TitleGrid{477, 200, 125, 24, 0, 10, 4};
inline constexpr GridLayout RetryGrid{530, 161, 81, 29, 0, 13, 2};
inline constexpr GridLayout ChoiceGrid{200, 520, 200, 18, 0, 2, 3};
inline constexpr GridLayout IntroGrid{161, 215, 53, 53, 115, 0, 2};
inline constexpr Rect RetryButton3 = Rect::XYWH(530, 288, 81, 29);

struct GalleryLayoutRecord {
  Rect BackRect;
  Rect PanelRect;
  GridLayout PanelButtons;  // x and y relative to PanelRect's top-left corner
};
inline constexpr GalleryLayoutRecord GalleryLayout{
    Rect::XYWH(686, 541, 64, 22), Rect::XYWH(660, 550, 130, 28), GridLayout{11, 3, 29, 22, 1, 0, 3}};

Rect CellRect(ButtonLook look, int index, int width, int height, Point origin);
Rect GridCellRect(int k, const GridLayout& layout);
// The cell of a column or a row under (x, y): 1..Count or 0.
int HitTestGrid(Axis kind, int x, int y, const GridLayout& layout);
// A screen's hotspot under (x, y): its layout is a column when gapX is 0, else a row.
int HitTestLayout(int x, int y, const GridLayout& layout);
// The gallery's thumbnail 1..5 under (x, y), or 0.
int ThumbnailHit(int x, int y);
int InRect(int x, int y, const Rect& r);
// The fields of a row of thumbnails, numbered as GridLayout's.
enum class ThumbField : int32_t { X = 1, Y = 2, Width = 3, Height = 4, GapX = 5, GapY = 6, Count = 7 };
int32_t ThumbMetric(int row, ThumbField field);
GridLayout ThumbRow(int row);
enum class ThumbCoordinate : int32_t { X = 1, Y = 2, Row = 3 };
int32_t ThumbPosition(ThumbCoordinate coordinate, int n);

}  // namespace tess
