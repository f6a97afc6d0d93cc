#include "match/MatchDrawing.h"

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
int32_t PixelToCell(int v, int axis) {
  if (axis != 1 && axis != 2) return 0;
  const int offset = axis == 1 ? 7 : 9;
  for (int k = 1; k <= 8; ++k)
    if (56 * k - offset <= v && v <= 56 * k - offset + 53) return k;
  return 0;
}

void MatchDrawing::DrawMatchScreen(int mode) {
  if (mode == 1) {
    f.Files.DrawImage(0, 0, BoardPicture, true);
  } else if (mode == 0) {
    DrawMatchScreen(1);
    DrawCell(0, 0, 4, true);
    DrawCell(0, 0, 5, true);
    DrawPortrait(3 * f.Play.Character - 2, true);
    f.Gfx.DrawNumber(StageNumberAt.X, StageNumberAt.Y, f.Match.Stage, true);
    DrawMatchPanel(3, f.Match.RetriesLeft, true);
  }
}

void MatchDrawing::DrawCell(int col, int row, int kind, bool toBackBuffer) {
  const Rect square = SquareRect(col, row);
  Compositor& gfx = f.Gfx;
  switch (kind) {
    case 0: gfx.DrawImagePart(square, square, BoardPicture, toBackBuffer); break;
    case 1:
      gfx.DrawSprite(PlayerLook(f, DiscA, DiscB), square, SpriteSheet, toBackBuffer);
      f.Sound.PlayCue(2);
      break;
    case 2:
      gfx.DrawSprite(ComputerLook(f, DiscA, DiscB), square, SpriteSheet, toBackBuffer);
      f.Sound.PlayCue(2);
      break;
    case 3: gfx.DrawSprite(PickMarker, square, SpriteSheet, toBackBuffer); break;
    case 4:
      gfx.DrawSprite(PlayerLook(f, BadgeA, BadgeB), GridCellRect(0, BadgeLayout), SpriteSheet, toBackBuffer);
      break;
    case 5:
      gfx.DrawSprite(ComputerLook(f, BadgeA, BadgeB), GridCellRect(1, BadgeLayout), SpriteSheet, toBackBuffer);
      break;
    default: break;
  }
}

// Side 1 is the player (cell 0), side 2 the computer (cell 1); mode 3 takes the number of retry
// marks instead of a side.
void MatchDrawing::DrawMatchPanel(int mode, int side, bool toBackBuffer) {
  Compositor& gfx = f.Gfx;
  auto clear = [&](const GridLayout& layout, int cell) {
    const Rect r = GridCellRect(cell, layout);
    gfx.DrawImagePart(r, r, BoardPicture, toBackBuffer);
  };
  switch (mode) {
    case 1:
      clear(TurnLayout, side == 1 ? 1 : 0);
      gfx.DrawSprite(TurnMarker, GridCellRect(side - 1, TurnLayout), SpriteSheet, toBackBuffer);
      DrawMatchPanel(5, side, toBackBuffer);
      break;
    case 3:
      if (side > 0) {
        const int width = RetryIcons.Width() * side;
        gfx.DrawImagePart(Rect::XYWH(RetryMarkOrigin.X, RetryMarkOrigin.Y, width, RetryIcons.Height()),
                          Rect::XYWH(RetryIcons.Left, RetryIcons.Top, width, RetryIcons.Height()), SpriteSheet,
                          toBackBuffer);
      }
      break;
    case 4: gfx.DrawImagePart(PassMarker, GridCellRect(side - 1, PassMarkLayout), SpriteSheet, toBackBuffer); break;
    case 5: clear(PassMarkLayout, side - 1); break;
    case 6: gfx.DrawImagePart(ResultMarker, GridCellRect(side - 1, ResultLayout), SpriteSheet, toBackBuffer); break;
    case 7:
      clear(TurnLayout, 0);
      clear(TurnLayout, 1);
      clear(PassMarkLayout, 0);
      clear(PassMarkLayout, 1);
      break;
    default: break;
  }
}

void MatchDrawing::DrawPassButton(int state, bool toBackBuffer) {
  f.Gfx.DrawImagePart(Rect::XYWH(0, 106 + 18 * state, 54, 18), GridCellRect(0, PassButtonLayout), SpriteSheet,
                      toBackBuffer);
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
