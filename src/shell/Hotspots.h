#pragma once
// Hotspot grids: where the buttons of every screen lie (their grids and hit tests are in
// gfx/Grid.h).
#include <cstdint>

#include "gfx/Grid.h"
#include "platform/Rect.h"

namespace tess {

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

// The gallery's thumbnail 1..5 under (x, y), or 0.
int ThumbnailHit(int x, int y);
// The fields of a row of thumbnails, numbered as GridLayout's.
enum class ThumbField : int32_t { X = 1, Y = 2, Width = 3, Height = 4, GapX = 5, GapY = 6, Count = 7 };
int32_t ThumbMetric(int row, ThumbField field);
GridLayout ThumbRow(int row);
enum class ThumbCoordinate : int32_t { X = 1, Y = 2, Row = 3 };
int32_t ThumbPosition(ThumbCoordinate coordinate, int n);

}  // namespace tess
