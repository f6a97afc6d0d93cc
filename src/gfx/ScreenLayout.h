#pragma once
// Where things stand on the menu screens, the story's and the choice's, each written once: the
// hotspot grids, which are also where their buttons are drawn, the buttons' cells on their
// sheets (a cell is the size of its button), the gallery's thumbnails and panel, and the places
// of pictures, numbers and text. The match screen's places follow from its board's squares
// (match/MatchDrawing.h).
#include <cstdint>

#include "gfx/Grid.h"
#include "gfx/PictureCatalogue.h"
#include "platform/Rect.h"

namespace tess {

// The logo screen's logo.
inline constexpr Point LogoAt{250, 270};

// The title's four buttons, in a column. On the Buttons sheet each has a row of cells from
// TitleButtonCells, one column per look.
inline constexpr GridLayout TitleGrid{477, 200, 125, 24, 0, 10, 4};
inline constexpr Point TitleButtonCells{0, 0};
constexpr Rect TitleButtonCell(ButtonLook look, int n) {
  return CellRect(look, n - 1, TitleGrid.Width, TitleGrid.Height, TitleButtonCells);
}

// The retry screen: buttons 1 and 2 in a column, button 3 apart below them. On the Buttons sheet
// the rows from RetryButtonCells are buttons 3, 1 and 2.
inline constexpr GridLayout RetryGrid{530, 161, 81, 29, 0, 13, 2};
inline constexpr Rect RetryButton3 = Rect::XYWH(530, 288, RetryGrid.Width, RetryGrid.Height);
inline constexpr Point RetryButtonCells{0, 96};
constexpr Rect RetryButtonCell(ButtonLook look, int n) {
  return CellRect(look, n == 3 ? 0 : n, RetryGrid.Width, RetryGrid.Height, RetryButtonCells);
}
inline constexpr Point RetryPortraitAt{82, 93};
inline constexpr Point RetryStageAt{544, 406}, RetriesLeftAt{679, 406};

// The choice's option rows over the text window: a click takes an option on its row of the
// grid, and the option's text stands at the row's left.
inline constexpr GridLayout ChoiceGrid{200, 520, 200, 18, 0, 2, 3};
// The row drawn for option 1..3, darkened across the text window.
constexpr Rect ChoiceRow(int option) {
  const Rect cell = GridCellRect(option - 1, ChoiceGrid);
  return {cell.Left, cell.Top, TextWindow.Right, cell.Top + ChoiceGrid.Height + ChoiceGrid.GapY};
}

// The gallery: its back button, and the panel of the gallery view with its buttons.
struct GalleryLayoutRecord {
  Rect BackRect;
  Rect PanelRect;
  GridLayout PanelButtons;  // x and y relative to PanelRect's top-left corner
};
inline constexpr GalleryLayoutRecord GalleryLayout{
    Rect::XYWH(686, 541, 64, 22), Rect::XYWH(660, 550, 130, 28), GridLayout{11, 3, 29, 22, 1, 0, 3}};
// The panel's buttons on the screen.
constexpr GridLayout GalleryPanelButtons() {
  GridLayout g = GalleryLayout.PanelButtons;
  g.X += GalleryLayout.PanelRect.Left;
  g.Y += GalleryLayout.PanelRect.Top;
  return g;
}
// On the GalleryPanel sheet: the panel at the top left, and below it a column of cells for each
// button, one row per look.
inline constexpr Rect GalleryPanelCell{0, 0, GalleryLayout.PanelRect.Width(), GalleryLayout.PanelRect.Height()};
constexpr Rect GalleryPanelButtonCell(ButtonLook look, int n) {
  const GridLayout& g = GalleryLayout.PanelButtons;
  return Rect::XYWH(g.Width * (n - 1), GalleryPanelCell.Bottom + g.Height * static_cast<int>(look), g.Width, g.Height);
}

// The gallery's thumbnails, ten a row: the five CGs fill the first row. The fields of a row of
// thumbnails are numbered as GridLayout's.
enum class ThumbField : int32_t { X = 1, Y = 2, Width = 3, Height = 4, GapX = 5, GapY = 6, Count = 7 };
int32_t ThumbMetric(int row, ThumbField field);
GridLayout ThumbRow(int row);
enum class ThumbCoordinate : int32_t { X = 1, Y = 2, Row = 3 };
int32_t ThumbPosition(ThumbCoordinate coordinate, int n);
// The gallery's thumbnail 1..5 under (x, y), or 0.
int ThumbnailHit(int x, int y);

// The end notice's picture, and its closing words below it, one line a pitch.
inline constexpr Point EndNoticeAt{80, 20};
inline constexpr Point EndNoticeTextAt{200, 330};
inline constexpr int EndNoticeLinePitch = 24;

// A line of text in a darkened box of its own, rows from the top: where the story shows a label
// it cannot find.
constexpr Rect TextLineBox(int row) { return {50, 50 + 20 * row, 550, 70 + 20 * row}; }
inline constexpr int TextLineIndent = 10;

}  // namespace tess
