#pragma once
// One screen as the screen machine and the pointer meet it: what the screen does at each moment
// of its life. The screen machine owns one object per ScreenState and calls the current one; a
// screen does nothing at a moment it does not override.
#include <vector>

#include "gfx/ScreenLayout.h"

namespace tess {

class TXP_Form;

// How the keys reach a screen (shell/KeyInput): not at all; as a click on the page; a focus over
// its buttons (on the title shown by their hover look; on a choice the digits too); a board cursor.
enum class KeyLayout { None, Page, Buttons, HoverButtons, Options, Board };
// A live button the focus can stand on: its hotspot number and its place.
struct KeyTarget {
  int Number;
  Rect Place;
};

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

  virtual KeyLayout Keys() const { return KeyLayout::None; }
  // The live buttons, in the order the arrow keys go over them.
  virtual std::vector<KeyTarget> KeyTargets() const { return {}; }

  // A tick of Koma_Timer at `step` (KomaClock).
  virtual void KomaTick(int) {}

 protected:
  // A press on live button n: heard, and the button drawn pressed.
  void ShowPressed(int n);
  // The live ones of hotspots 1..count, each with its place.
  std::vector<KeyTarget> LiveTargets(int count, Rect (*place)(int n)) const;
  TXP_Form& f;
};

}  // namespace tess
