#pragma once
// The keyboard and the wheel: every key the game takes becomes what the pointer would have done
// (a press and release at a place on the screen, or a menu command), so the keys reach the screens
// by the same door as the mouse. On screens with buttons the arrows move a focus over the live
// ones; in the match they move a cursor over the board. Both show as a marker the front ends draw
// over the picture until the next pointer movement.
#include <optional>
#include <string_view>

#include "platform/Colour.h"
#include "platform/Rect.h"

namespace tess {

class TXP_Form;
class Bitmap;

enum class GameKey { Up, Down, Left, Right, Press, PageDown, PageUp, Back, Option1, Option2, Option3, Pass, Quit, Help, Skip };

// The key a name stands for ("Up", "Down", "Left", "Right", "Return", "Enter", "Space",
// "PageDown", "PageUp", "Escape", "1", "2", "3", "P", "Ctrl+Q", "F1", "Ctrl"); nothing for another
// name.
std::optional<GameKey> GameKeyNamed(std::string_view name);

// The marker's frame drawn over a copy of the screen, as a front end shows it.
inline constexpr Rgb MarkerColour = 0xFFD700;
inline constexpr int MarkerThickness = 3;
void DrawMarker(Bitmap& picture, const Rect& marker);

class KeyInput {
 public:
  explicit KeyInput(TXP_Form& form) : f(form) {}

  void KeyDown(GameKey key);
  // Only a key held down means something when it comes up: Ctrl, which skips the pages read.
  void KeyUp(GameKey key);
  // Turned `steps` notches towards the player (negative: away): each one down turns a page; one
  // away opens the backlog.
  void Wheel(int steps);
  // The pointer moved: the focus and the cursor are put away.
  void PointerMoved();
  // A new screen: its focus starts afresh.
  void Forget();

  // Where the marker stands while the keys have put one up; nothing otherwise.
  std::optional<Rect> Marker;
  // The match's board cursor, column and row 1..8.
  int CursorCol = 4, CursorRow = 4;

 private:
  void BacklogKey(GameKey key);
  void MoveFocus(int by);
  void MoveCursor(int dx, int dy);
  void PressOption(int number);
  void PressFocused();
  void ClickAt(const Rect& place);
  TXP_Form& f;
  int focus_ = -1;  // index into the current screen's key targets; -1 before the first arrow
};

}  // namespace tess
