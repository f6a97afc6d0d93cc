#include "shell/PointerInput.h"

#include "gfx/PictureCatalogue.h"
#include "shell/XP_Form.h"
#include "shell/screens/Screen.h"

namespace tess {

int PointerInput::HitTestScreen(int x, int y) const { return f.Screens.Current().HitTest(x, y); }

void PointerInput::DrawButton(ButtonLook look, int n, bool toBackBuffer) {
  f.Screens.Current().DrawButton(look, n, toBackBuffer);
}

bool PointerInput::InputBlocked() const { return f.Cha_Timer.Enabled() || f.Koma_Timer.Enabled(); }

// While the backlog is open the pointer is its own.
void PointerInput::ImageBaMouseDown(MouseButton button, int x, int y) {
  if (button == MouseButton::Left && f.Backlog.IsOpen()) return f.Backlog.Press(y);
  if (button != MouseButton::Left || InputBlocked()) return;
  PressedButton = 0;
  f.Screens.Current().Press(x, y);
}

// Every screen acts on the hotspot found at the press, wherever the button is released.
void PointerInput::ImageBaMouseUp(MouseButton button, int, int) {
  if (button == MouseButton::Left && f.Backlog.IsOpen()) return f.Backlog.Release();
  if (button != MouseButton::Left || InputBlocked()) return;
  f.Screens.Current().Release();
  PressedButton = 0;
}

// Movement is looked at only while no button is held down (only the title takes it).
void PointerInput::ImageBaMouseMove(int x, int y) {
  if (f.Backlog.IsOpen()) return f.Backlog.Drag(y);
  if (x < 1 || x > ScreenWidth || y < 1 || y > ScreenHeight) return;
  if (f.Cha_Timer.Enabled() || PressedButton > 0) return;
  f.Screens.Current().Move(x, y);
}

}  // namespace tess
