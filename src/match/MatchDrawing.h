#pragma once
// Drawing of the match screen: the board, discs, the bottom panel's markers, the pass button and
// the opponent's portrait; and the mapping of pointer pixels to squares.
#include <cstdint>

#include "platform/Rect.h"
#include "shell/Hotspots.h"

namespace tess {

class TXP_Form;

inline constexpr GridLayout BadgeLayout{66, 537, 40, 41, 463, 0, 2};
inline constexpr GridLayout PassMarkLayout{113, 547, 74, 21, 429, 0, 2};
inline constexpr GridLayout ResultLayout{114, 542, 73, 31, 430, 0, 2};
inline constexpr GridLayout TurnLayout{196, 541, 34, 33, 469, 0, 2};
inline constexpr GridLayout PassButtonLayout{429, 558, 54, 18, 0, 0, 1};
inline constexpr Rect RetryIcons = Rect::XYWH(428, 536, 19, 17);
inline constexpr Rect PortraitArea{525, 20, 800, 500};

// The 53x53 rectangle of square (col, row).
Rect SquareRect(int col, int row);
// Column (axis 1, v = x) or row (axis 2, v = y) under the pixel; 0 if none.
int32_t PixelToCell(int v, int axis);

class MatchDrawing {
 public:
  explicit MatchDrawing(TXP_Form& form) : f(form) {}

  void DrawMatchScreen(int mode);
  void DrawCell(int col, int row, int kind, bool toBackBuffer);
  void DrawMatchPanel(int mode, int side, bool toBackBuffer);
  void DrawPassButton(int state, bool toBackBuffer);
  void DrawPortrait(int n, bool toBackBuffer);

 private:
  TXP_Form& f;
};

}  // namespace tess
