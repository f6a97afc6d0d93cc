#pragma once
// Drawing of the match screen: the board, discs, the bottom panel's markers, the pass button and
// the opponent's portrait; and the mapping of pointer pixels to squares.
#include <cstdint>

#include "gfx/Grid.h"
#include "gfx/PictureCatalogue.h"
#include "gfx/Surfaces.h"
#include "match/MatchVariables.h"
#include "platform/Rect.h"
#include "scenario/PlayState.h"

namespace tess {

class Archive;
class Compositor;
class SoundCues;

inline constexpr GridLayout BadgeLayout{66, 537, 40, 41, 463, 0, 2};
inline constexpr GridLayout PassMarkLayout{113, 547, 74, 21, 429, 0, 2};
inline constexpr GridLayout ResultLayout{114, 542, 73, 31, 430, 0, 2};
inline constexpr GridLayout TurnLayout{196, 541, 34, 33, 469, 0, 2};
inline constexpr GridLayout PassButtonLayout{429, 558, 54, 18, 0, 0, 1};
inline constexpr Rect RetryIcons = Rect::XYWH(428, 536, 19, 17);

// The 53x53 rectangle of square (col, row).
constexpr Rect SquareRect(int col, int row) { return {56 * col - 7, 56 * row - 9, 56 * col + 46, 56 * row + 44}; }
// Column (v = x) or row (v = y) under the pixel; 0 if none.
int32_t PixelToCell(int v, Axis axis);

// The opponent's three portraits on the match screen: while she plays, and after the match as the
// player won or lost. Character c has portraits 3c - 2 .. 3c.
enum class Pose : int32_t { AtPlay = 0, PlayerWon = 1, PlayerLost = 2 };
constexpr int PortraitNumber(int32_t character, Pose pose) { return 3 * character - 2 + static_cast<int>(pose); }

enum class MatchScreenPart : int32_t { Everything = 0, BoardOnly = 1 };
// What a square shows; the disc looks are numbered as the sides.
enum class CellLook : int32_t { Empty = 0, PlayerDisc = 1, ComputerDisc = 2, PickMarker = 3 };
// The markers of the bottom panel, each for one side (1 the player, 2 the computer).
enum class PanelMark : int32_t {
  Turn = 1,          // the side's turn marker; the other side's is cleared, and the side's pass marker
  RetryMarks = 3,    // one mark a retry left (the "side" is the number of marks)
  Pass = 4,          // the side has passed
  ClearPass = 5,
  Result = 6,        // the winner's result marker
  ClearTurnsAndPasses = 7,
};

class MatchDrawing {
 public:
  MatchDrawing(const MatchVariables& match, const PlayState& play, Archive& files, Compositor& gfx, SoundCues& sound,
               const Surfaces& surfaces)
      : match_(match), play_(play), files_(files), gfx_(gfx), sound_(sound), surfaces_(surfaces) {}

  void DrawMatchScreen(MatchScreenPart part);
  void DrawCell(int col, int row, CellLook look, bool toBackBuffer);
  // Every disc that appears on the board is heard: the side's disc on the screen and its cue.
  void DrawDiscWithSound(int col, int row, int32_t side);
  // The player's aids, drawn on the screen: a small disc of the player's look in the middle of a
  // square the player may play, and a smaller one on the disc the computer played last.
  void DrawHint(int col, int row);
  void DrawLastMoveMark(int col, int row);
  // Both sides' disc counts in the panel's two count boxes, as the result shows them.
  void DrawCounts(int32_t playerDiscs, int32_t cpuDiscs, bool toBackBuffer);
  // A side's disc count during play, in the middle of the side's wide box (where a pass and the
  // result are shown): the small box holds the turn marker then.
  void DrawRunningCount(int side, int32_t discs);
  void ClearRunningCount(int side);
  // Both sides' badges beside the panel, in the looks PlayerColour gives them.
  void DrawSideBadges(bool toBackBuffer);
  void DrawMatchPanel(PanelMark mark, int side, bool toBackBuffer);
  void DrawPassButton(ButtonLook look, bool toBackBuffer);
  void DrawPortrait(int n, bool toBackBuffer);

 private:
  void DrawTurnMarker(int side, bool toBackBuffer);
  void DrawCentredPlayerDisc(int col, int row, int size);
  void DrawRetryMarks(int count, bool toBackBuffer);
  void ClearPanelCell(const GridLayout& layout, int cell, bool toBackBuffer);
  // The first mover's look (A) goes to whichever side PlayerColour names.
  Rect PlayerLook(const Rect& a, const Rect& b) const { return match_.PlayerColour == 1 ? a : b; }
  Rect ComputerLook(const Rect& a, const Rect& b) const { return match_.PlayerColour == 1 ? b : a; }
  const MatchVariables& match_;
  const PlayState& play_;
  Archive& files_;
  Compositor& gfx_;
  SoundCues& sound_;
  const Surfaces& surfaces_;
};

}  // namespace tess
