/*
 * Paints the match screen from the board picture, a sheet of sprites and the masked portraits, and
 * turns a pointer pixel into a column or row. Nothing drawn is remembered here: the looks, stage
 * and retries are read from the match's variables at each call, so these must be set before
 * drawing. A full screen is composed on BackBuffer with the board first, and play then changes
 * single squares and panel cells on the screen. Erasing means copying the same rectangle back from
 * the board picture, which shares the screen's coordinates.
 */
#include "match/MatchDrawing.h"

#include "gfx/Archive.h"
#include "gfx/Compositing.h"
#include "gfx/PictureCatalogue.h"
#include "gfx/SoundCues.h"
#include "match/Board.h"

namespace tess {

namespace {

using namespace MatchSheetCells;

constexpr int HintSize = 15, LastMoveMarkSize = 11;
constexpr Point PlayerCountAt{198, 546}, CpuCountAt{701, 546};

}  // namespace

// Each press range is one pixel wider and higher than the drawn square, so two pixels between
// neighbouring ranges hit nothing.
int32_t PixelToCell(int v, Axis axis) {
  if (axis != Axis::Column && axis != Axis::Row) return 0;
  // The offsets are those of SquareRect, so the two must change together. For column 1 the range
  // is 49..102 and for column 2 it is 105..158; x = 103 or 104 gives 0.
  const int offset = axis == Axis::Column ? 7 : 9;
  for (int k = 1; k <= 8; ++k)
    if (56 * k - offset <= v && v <= 56 * k - offset + 53) return k;
  return 0;
}

void MatchDrawing::DrawMatchScreen(MatchScreenPart part) {
  if (part == MatchScreenPart::BoardOnly) {
    files_.DrawImage(0, 0, PictureId::MatchBoard, true);
  } else if (part == MatchScreenPart::Everything) {
    // The board picture comes first because it would cover everything drawn before it.
    DrawMatchScreen(MatchScreenPart::BoardOnly);
    DrawSideBadges(true);
    DrawPortrait(PortraitNumber(play_.Character, Pose::AtPlay), true);
    gfx_.DrawNumber(StageNumberAt.X, StageNumberAt.Y, match_.Stage, true);
    // The side argument carries the number of retries here; with 0 no mark is drawn.
    DrawMatchPanel(PanelMark::RetryMarks, match_.RetriesLeft, true);
  }
}

// A disc is drawn over the full square, so drawing ComputerDisc again also removes a last-move
// mark, as Empty removes a hint.
void MatchDrawing::DrawCell(int col, int row, CellLook look, bool toBackBuffer) {
  const Rect square = SquareRect(col, row);
  Compositor& gfx = gfx_;
  switch (look) {
    case CellLook::Empty: gfx.DrawImagePart(square, square, PictureId::MatchBoard, toBackBuffer); break;
    case CellLook::PlayerDisc:
      gfx.DrawSprite(PlayerLook(DiscA, DiscB), square, PictureId::MatchSprites, toBackBuffer);
      break;
    case CellLook::ComputerDisc:
      gfx.DrawSprite(ComputerLook(DiscA, DiscB), square, PictureId::MatchSprites, toBackBuffer);
      break;
    case CellLook::PickMarker: gfx.DrawSprite(PickMarker, square, PictureId::MatchSprites, toBackBuffer); break;
  }
}

void MatchDrawing::DrawDiscWithSound(int col, int row, int32_t side) {
  // Any other side gives neither picture nor sound.
  if (side != PlayerSide && side != ComputerSide) return;
  DrawCell(col, row, side == PlayerSide ? CellLook::PlayerDisc : CellLook::ComputerDisc, false);
  sound_.PlayCue(Cue::Disc);
}

void MatchDrawing::DrawCentredPlayerDisc(int col, int row, int size) {
  const Rect square = SquareRect(col, row);
  // Half the spare width goes on each side: a hint of 15 in a square of 53 starts 19 pixels in, a
  // last-move mark of 11 starts 21 in.
  const Rect mark = Rect::XYWH(square.Left + (square.Width() - size) / 2, square.Top + (square.Height() - size) / 2, size, size);
  gfx_.DrawSprite(PlayerLook(DiscA, DiscB), mark, PictureId::MatchSprites, false);
}

void MatchDrawing::DrawHint(int col, int row) { DrawCentredPlayerDisc(col, row, HintSize); }

void MatchDrawing::DrawLastMoveMark(int col, int row) { DrawCentredPlayerDisc(col, row, LastMoveMarkSize); }

void MatchDrawing::DrawCounts(int32_t playerDiscs, int32_t cpuDiscs, bool toBackBuffer) {
  gfx_.DrawNumber(PlayerCountAt.X, PlayerCountAt.Y, playerDiscs, toBackBuffer);
  gfx_.DrawNumber(CpuCountAt.X, CpuCountAt.Y, cpuDiscs, toBackBuffer);
}

void MatchDrawing::DrawRunningCount(int side, int32_t discs) {
  const Rect box = GridCellRect(side - 1, ResultLayout);
  const Rect digit = DigitCells.First;
  // Without this, digits of the former count could remain around the new one.
  ClearRunningCount(side);
  // Room for two digits is centred whatever the count, so the starting point stays put when 9
  // becomes 10.
  gfx_.DrawNumber(box.Left + (box.Width() - 2 * digit.Width()) / 2, box.Top + (box.Height() - digit.Height()) / 2, discs,
                  false);
}

void MatchDrawing::ClearRunningCount(int side) { ClearPanelCell(ResultLayout, side - 1, false); }

void MatchDrawing::DrawSideBadges(bool toBackBuffer) {
  const int sheet = PictureId::MatchSprites;
  // PlayerColour 1 gives the player look A; any other value gives B, and the computer always gets
  // the opposite one.
  gfx_.DrawSprite(PlayerLook(BadgeA, BadgeB), GridCellRect(0, BadgeLayout), sheet, toBackBuffer);
  gfx_.DrawSprite(ComputerLook(BadgeA, BadgeB), GridCellRect(1, BadgeLayout), sheet, toBackBuffer);
}

// Side 1 is the player (cell 0), side 2 the computer (cell 1).
void MatchDrawing::DrawMatchPanel(PanelMark mark, int side, bool toBackBuffer) {
  switch (mark) {
    case PanelMark::Turn: DrawTurnMarker(side, toBackBuffer); break;
    case PanelMark::RetryMarks: DrawRetryMarks(side, toBackBuffer); break;
    case PanelMark::Pass:
      gfx_.DrawImagePart(PassMarker, GridCellRect(side - 1, PassMarkLayout), PictureId::MatchSprites, toBackBuffer);
      break;
    case PanelMark::ClearPass: ClearPanelCell(PassMarkLayout, side - 1, toBackBuffer); break;
    case PanelMark::Result:
      gfx_.DrawImagePart(ResultMarker, GridCellRect(side - 1, ResultLayout), PictureId::MatchSprites, toBackBuffer);
      break;
    case PanelMark::ClearTurnsAndPasses:
      // Both cells are cleared whatever the side, so callers may pass 0.
      for (int cell : {0, 1}) ClearPanelCell(TurnLayout, cell, toBackBuffer);
      for (int cell : {0, 1}) ClearPanelCell(PassMarkLayout, cell, toBackBuffer);
      break;
  }
}

void MatchDrawing::DrawTurnMarker(int side, bool toBackBuffer) {
  ClearPanelCell(TurnLayout, side == 1 ? 1 : 0, toBackBuffer);
  gfx_.DrawSprite(TurnMarker, GridCellRect(side - 1, TurnLayout), PictureId::MatchSprites, toBackBuffer);
  // Just this side's pass marker goes. After a pass the other side's marker stays visible while
  // this side moves. A running count shares that box, so it has to be drawn after this call.
  DrawMatchPanel(PanelMark::ClearPass, side, toBackBuffer);
}

void MatchDrawing::DrawRetryMarks(int count, bool toBackBuffer) {
  // Marks already drawn are not erased by a smaller count; the fresh board picture beneath them
  // does that.
  if (count <= 0) return;
  const Rect mark = RetryMarks.First;
  const int width = mark.Width() * count;
  // The marks are copied as one strip, so the sheet must hold them side by side from the first one
  // on.
  gfx_.DrawImagePart(Rect::XYWH(mark.Left, mark.Top, width, mark.Height()),
                      Rect::XYWH(RetryIcons.Left, RetryIcons.Top, width, RetryIcons.Height()), PictureId::MatchSprites,
                      toBackBuffer);
}

// A panel cell back to the empty panel.
void MatchDrawing::ClearPanelCell(const GridLayout& layout, int cell, bool toBackBuffer) {
  const Rect r = GridCellRect(cell, layout);
  gfx_.DrawImagePart(r, r, PictureId::MatchBoard, toBackBuffer);
}

void MatchDrawing::DrawPassButton(ButtonLook look, bool toBackBuffer) {
  gfx_.DrawImagePart(PassButton.Look(static_cast<int>(look)), GridCellRect(0, PassButtonLayout),
                      PictureId::MatchSprites, toBackBuffer);
}

// The area is cleared on the screen even when the portrait goes to BackBuffer; while a screen is
// composed, the wipe that follows covers the cleared area anyway.
void MatchDrawing::DrawPortrait(int n, bool toBackBuffer) {
  // This comes before the range check, so a number without a portrait leaves the area empty
  // instead of showing the previous pose.
  gfx_.DrawImagePart(PortraitArea, PortraitArea, PictureId::MatchBoard, false);
  // The archive holds the first opponent's portraits only; the numbers other opponents' portraits
  // would use belong to other pictures.
  if (n < 1 || n > PortraitCount) return;
  // Picture and mask are found by the same n and must stay numbered in parallel: character 1 in
  // pose PlayerLost gives 3 - 2 + 2 = 3.
  gfx_.DrawMasked(PortraitArea.Left, PortraitArea.Top, PictureId::PortraitBase + n, PictureId::PortraitMaskBase + n,
                   surfaces_.Canvas(toBackBuffer));
}

}  // namespace tess
