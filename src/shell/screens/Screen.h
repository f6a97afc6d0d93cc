#pragma once
// One screen as the screen machine and the pointer meet it: what the screen does at each moment
// of its life. The screen machine owns one object per ScreenState and calls the current one; a
// screen does nothing at a moment it does not override.
#include "gfx/ScreenLayout.h"

namespace tess {

class TXP_Form;

class Screen {
 public:
  explicit Screen(TXP_Form& form) : f(form) {}
  virtual ~Screen() = default;
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  // Step `step` of the transition into this screen: 0 composes, 1..25 wipe it in, 26 finishes.
  virtual void TransitionStep(int step);
  // Drawn on BackBuffer while the old screen stays visible.
  virtual void Compose() {}
  // After the wipe, on the screen: live buttons, text, animations.
  virtual void Finish() {}
  // After the finish: the Game menu's commands this screen allows.
  virtual void GiveMenuBack();

  // A left press; PressedButton is 0 on entry.
  virtual void Press(int, int) {}
  // The left release: it acts on the hotspot found at the press, wherever the button came up.
  virtual void Release() {}
  // The pointer moved over the screen while no button is held.
  virtual void Move(int, int) {}
  // The hotspot under (x, y); 0 for none.
  virtual int HitTest(int, int) const { return 0; }
  // Hotspot n in one of its looks, on BackBuffer or the screen.
  virtual void DrawButton(ButtonLook, int, bool) {}

  // A tick of Koma_Timer at `step` (KomaClock).
  virtual void KomaTick(int) {}

 protected:
  // A press on live button n: heard, and the button drawn pressed.
  void ShowPressed(int n);
  TXP_Form& f;
};

}  // namespace tess
