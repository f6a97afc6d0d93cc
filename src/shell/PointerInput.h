#pragma once
// Pointer input on ImageBa: button-down, button-up and movement go to the current screen, unless
// a transition or a disc animation runs; and the live hotspots every screen marks.
#include <array>
#include <cstdint>

#include "gfx/ScreenLayout.h"

namespace tess {

class TXP_Form;

enum class MouseButton { Left, Right, Middle };

class PointerInput {
 public:
  explicit PointerInput(TXP_Form& form) : f(form) {}

  std::array<uint8_t, 5> ActiveButtons{};  // [1..4]; entry 0 unused (hotspot 0 is never live)
  int32_t PressedButton = 0;  // the hotspot pressed at button-down, until the button comes up
  int32_t TitleButton = 0;    // the title's button remembered at its press

  // The current screen's hotspot under (x, y), and the drawing of its hotspot n.
  int HitTestScreen(int x, int y) const;
  void DrawButton(ButtonLook look, int n, bool toBackBuffer);

  void ImageBaMouseDown(MouseButton button, int x, int y);
  void ImageBaMouseUp(MouseButton button, int x, int y);
  void ImageBaMouseMove(int x, int y);

 private:
  bool InputBlocked() const;
  TXP_Form& f;
};

}  // namespace tess
