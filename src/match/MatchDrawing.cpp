#include "match/MatchDrawing.h"

#include "match/Board.h"
#include "shell/XP_Form.h"

namespace tess {

namespace {

constexpr int BoardPicture = 9;  // the empty board and panel; every place is cleared from it
constexpr int SpriteSheet = 10;
constexpr int PortraitBase = 25, PortraitMaskBase = 28;
// The archive holds the three expressions of the first opponent only (pictures 26..28); the
// numbers that other opponents' portraits would use belong to other pictures.
constexpr int PortraitsInArchive = 3;

// Cells of the sprite sheet.
constexpr Rect DiscA = Rect::XYWH(0, 0, 53, 53);
constexpr Rect DiscB = Rect::XYWH(0, 53, 53, 53);
constexpr Rect PickMarker = Rect::XYWH(53, 0, 53, 53);
constexpr Rect TurnMarker = Rect::XYWH(53, 53, 34, 33);
constexpr Point RetryMarkOrigin{53, 86};
constexpr Rect PassMarker = Rect::XYWH(54, 106, 74, 21);
constexpr Rect ResultMarker = Rect::XYWH(54, 127, 73, 31);
constexpr Rect BadgeA = Rect::XYWH(106, 0, 40, 41);
constexpr Rect BadgeB = Rect::XYWH(106, 41, 40, 41);

constexpr Point StageNumberAt{330, 553};

// The first mover's look (A) goes to whichever side PlayerColour names.
Rect PlayerLook(const TXP_Form& f, const Rect& a, const Rect& b) { return f.Match.PlayerColour == 1 ? a : b; }
Rect ComputerLook(const TXP_Form& f, const Rect& a, const Rect& b) { return f.Match.PlayerColour == 1 ? b : a; }

}  // namespace

Rect SquareRect(int col, int row) { return {56 * col - 7, 56 * row - 9, 56 * col + 46, 56 * row + 44}; }

// Each press range is one pixel wider and higher than the drawn square, so two pixels between
// neighbouring ranges hit nothing.
int32_t PixelToCell(int v, Axis axis) {
  if (axis != Axis::Column && axis != Axis::Row) return 0;
  const int offset = axis == Axis::Column ? 7 : 9;
  for (int k = 1; k <= 8; ++k)
    if (56 * k - offset <= v && v <= 56 * k - offset + 53) return k;
  return 0;
}

void MatchDrawing::DrawMatchScreen(MatchScreenPart part) {
  if (part == MatchScreenPart::BoardOnly) {
    f.Files.DrawImage(0, 0, BoardPicture, true);
  } else if (part == MatchScreenPart::Everything) {
    DrawMatchScreen(MatchScreenPart::BoardOnly);
    DrawSideBadges(true);
    DrawPortrait(3 * f.Play.Character - 2, true);
    f.Gfx.DrawNumber(StageNumberAt.X, StageNumberAt.Y, f.Match.Stage, true);
    DrawMatchPanel(PanelMark::RetryMarks, f.Match.RetriesLeft, true);
  }
}

void MatchDrawing::DrawCell(int col, int row, CellLook look, bool toBackBuffer) {
  const Rect square = SquareRect(col, row);
  Compositor& gfx = f.Gfx;
  switch (look) {
    case CellLook::Empty: gfx.DrawImagePart(square, square, BoardPicture, toBackBuffer); break;
    case CellLook::PlayerDisc:
      gfx.DrawSprite(PlayerLook(f, DiscA, DiscB), square, SpriteSheet, toBackBuffer);
      break;
    case CellLook::ComputerDisc:
      gfx.DrawSprite(ComputerLook(f, DiscA, DiscB), square, SpriteSheet, toBackBuffer);
      break;
    case CellLook::PickMarker: gfx.DrawSprite(PickMarker, square, SpriteSheet, toBackBuffer); break;
  }
}

void MatchDrawing::DrawDiscWithSound(int col, int row, int32_t side) {
  if (side != PlayerSide && side != ComputerSide) return;
  DrawCell(col, row, side == PlayerSide ? CellLook::PlayerDisc : CellLook::ComputerDisc, false);
  f.Sound.PlayCue(Cue::Disc);
}

void MatchDrawing::DrawSideBadges(bool toBackBuffer) {
  f.Gfx.DrawSprite(PlayerLook(f, BadgeA, BadgeB), GridCellRect(0, BadgeLayout), SpriteSheet, toBackBuffer);
  f.Gfx.DrawSprite(ComputerLook(f, BadgeA, BadgeB), GridCellRect(1, BadgeLayout), SpriteSheet, toBackBuffer);
}

// Side 1 is the player (cell 0), side 2 the computer (cell 1).
void MatchDrawing::DrawMatchPanel(PanelMark mark, int side, bool toBackBuffer) {
  switch (mark) {
    case PanelMark::Turn: DrawTurnMarker(side, toBackBuffer); break;
    case PanelMark::RetryMarks: DrawRetryMarks(side, toBackBuffer); break;
    case PanelMark::Pass:
      f.Gfx.DrawImagePart(PassMarker, GridCellRect(side - 1, PassMarkLayout), SpriteSheet, toBackBuffer);
      break;
    case PanelMark::ClearPass: ClearPanelCell(PassMarkLayout, side - 1, toBackBuffer); break;
    case PanelMark::Result:
      f.Gfx.DrawImagePart(ResultMarker, GridCellRect(side - 1, ResultLayout), SpriteSheet, toBackBuffer);
      break;
    case PanelMark::ClearTurnsAndPasses:
      for (int cell : {0, 1}) ClearPanelCell(TurnLayout, cell, toBackBuffer);
      for (int cell : {0, 1}) ClearPanelCell(PassMarkLayout, cell, toBackBuffer);
      break;
  }
}

void MatchDrawing::DrawTurnMarker(int side, bool toBackBuffer) {
  ClearPanelCell(TurnLayout, side == 1 ? 1 : 0, toBackBuffer);
  f.Gfx.DrawSprite(TurnMarker, GridCellRect(side - 1, TurnLayout), SpriteSheet, toBackBuffer);
  DrawMatchPanel(PanelMark::ClearPass, side, toBackBuffer);
}

void MatchDrawing::DrawRetryMarks(int count, bool toBackBuffer) {
  if (count <= 0) return;
  const int width = RetryIcons.Width() * count;
  f.Gfx.DrawImagePart(Rect::XYWH(RetryMarkOrigin.X, RetryMarkOrigin.Y, width, RetryIcons.Height()),
                      Rect::XYWH(RetryIcons.Left, RetryIcons.Top, width, RetryIcons.Height()), SpriteSheet,
                      toBackBuffer);
}

// A panel cell back to the empty panel.
void MatchDrawing::ClearPanelCell(const GridLayout& layout, int cell, bool toBackBuffer) {
  const Rect r = GridCellRect(cell, layout);
  f.Gfx.DrawImagePart(r, r, BoardPicture, toBackBuffer);
}

void MatchDrawing::DrawPassButton(ButtonLook look, bool toBackBuffer) {
  f.Gfx.DrawImagePart(Rect::XYWH(0, 106 + 18 * static_cast<int>(look), 54, 18), GridCellRect(0, PassButtonLayout),
                      SpriteSheet, toBackBuffer);
}

// The area is cleared on the screen even when the portrait goes to BackBuffer; while a screen is
// composed, the wipe that follows covers the cleared area anyway.
void MatchDrawing::DrawPortrait(int n, bool toBackBuffer) {
  f.Gfx.DrawImagePart(PortraitArea, PortraitArea, BoardPicture, false);
  if (n < 1 || n > PortraitsInArchive) return;
  f.Gfx.DrawMasked(PortraitArea.Left, PortraitArea.Top, PortraitBase + n, PortraitMaskBase + n,
                   f.Canvas(toBackBuffer));
}

}  // namespace tess
