/*
 * Turns keys and wheel notches into the mouse events the screens already handle, so a key press
 * runs the same code as a click. KeyDown first serves the keys that work anywhere, then an open
 * backlog, and only then the current screen, whose KeyLayout decides what the key means. Buttons
 * are reached through a focus index into the screen's KeyTargets, the board through a cursor
 * column and row; both show their place through Marker, which the backlog sets aside while it is
 * open.
 */
#include "shell/KeyInput.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "match/MatchDrawing.h"
#include "platform/Bitmap.h"
#include "shell/XP_Form.h"
#include "shell/screens/Screen.h"

namespace tess {

std::optional<GameKey> GameKeyNamed(std::string_view name) {
  static constexpr std::pair<std::string_view, GameKey> names[] = {
      {"Up", GameKey::Up},         {"Down", GameKey::Down},         {"Left", GameKey::Left},
      {"Right", GameKey::Right},   {"Return", GameKey::Press},      {"Enter", GameKey::Press},
      {"Space", GameKey::Press},   {"PageDown", GameKey::PageDown}, {"PageUp", GameKey::PageUp},
      {"Escape", GameKey::Back},   {"1", GameKey::Option1},
      {"2", GameKey::Option2},     {"3", GameKey::Option3},         {"P", GameKey::Pass},
      {"Ctrl+Q", GameKey::Quit},   {"F1", GameKey::Help},           {"Ctrl", GameKey::Skip}};
  // The match is exact, letter case included; a name outside the table gives nothing.
  for (const auto& [keyName, key] : names)
    if (keyName == name) return key;
  return std::nullopt;
}

void DrawMarker(Bitmap& picture, const Rect& m) {
  const int t = MarkerThickness;
  // The four strips lie inside the rectangle and overlap at its corners, which a solid fill does
  // not show.
  for (const Rect& side : {Rect{m.Left, m.Top, m.Right, m.Top + t}, Rect{m.Left, m.Bottom - t, m.Right, m.Bottom},
                           Rect{m.Left, m.Top, m.Left + t, m.Bottom}, Rect{m.Right - t, m.Top, m.Right, m.Bottom}})
    picture.Fill(side, MarkerColour);
}

namespace {

// A menu command given by its key: as the menu would, only while the item can be chosen.
void Choose(MenuItem& item) {
  if (item.Enabled() && item.OnClick) item.OnClick(item);
}

constexpr Rect WholePage = Rect::XYWH(0, 0, ScreenWidth, ScreenHeight);

}  // namespace

void KeyInput::KeyDown(GameKey key) {
  // Skip, Quit and Help come before the backlog test, so they work while it is open too.
  if (key == GameKey::Skip) return f.Turner.HoldSkip(true);
  if (key == GameKey::Quit) return Choose(f.Exit_Btn);
  if (key == GameKey::Help) return Choose(f.Mes_Btn);
  if (f.Backlog.IsOpen()) return BacklogKey(key);
  // This can stand before the timer test because Open itself refuses while Cha_Timer runs.
  if (key == GameKey::PageUp) return f.Backlog.Open();
  if (f.Cha_Timer.Enabled()) return;
  const bool back = key == GameKey::Up || key == GameKey::Left;
  const bool onward = key == GameKey::Down || key == GameKey::Right;
  switch (f.Screens.Current().Keys()) {
    case KeyLayout::None: break;
    case KeyLayout::Page:
      if (key == GameKey::Press || key == GameKey::PageDown || key == GameKey::Down) ClickAt(WholePage);
      break;
    case KeyLayout::Options:
      // The subtraction needs Option1 to Option3 to stay consecutive in GameKey. A digit then
      // falls through without effect, being neither an arrow nor Press.
      if (key >= GameKey::Option1 && key <= GameKey::Option3)
        PressOption(static_cast<int>(key) - static_cast<int>(GameKey::Option1) + 1);
      [[fallthrough]];
    case KeyLayout::Buttons:
    case KeyLayout::HoverButtons:
      if (back || onward) MoveFocus(back ? -1 : 1);
      if (key == GameKey::Press) PressFocused();
      break;
    case KeyLayout::Board:
      if (key == GameKey::Left) MoveCursor(-1, 0);
      if (key == GameKey::Right) MoveCursor(1, 0);
      if (key == GameKey::Up) MoveCursor(0, -1);
      if (key == GameKey::Down) MoveCursor(0, 1);
      if (key == GameKey::Press) {
        // A move by nothing brings the marker back to the cursor's square, since pointer movement
        // clears the marker but keeps the column and row.
        MoveCursor(0, 0);
        ClickAt(SquareRect(CursorCol, CursorRow));
      }
      if (key == GameKey::Pass) ClickAt(GridCellRect(0, PassButtonLayout));
      break;
  }
}

void KeyInput::KeyUp(GameKey key) {
  if (key == GameKey::Skip) f.Turner.HoldSkip(false);
}

// The arrows scroll a row, the page keys a view's height; Esc closes, and so does the key that
// stands for a click.
void KeyInput::BacklogKey(GameKey key) {
  Backlog& backlog = f.Backlog;
  switch (key) {
    case GameKey::Up: return backlog.ScrollRows(-1);
    case GameKey::Down: return backlog.ScrollRows(1);
    case GameKey::PageUp: return backlog.ScrollRows(-Backlog::ViewRows);
    case GameKey::PageDown: return backlog.ScrollRows(Backlog::ViewRows);
    case GameKey::Back:
    case GameKey::Press: return backlog.Close();
    default: return;
  }
}

void KeyInput::Wheel(int steps) {
  if (f.Backlog.IsOpen()) return f.Backlog.Wheel(steps);
  if (steps < 0) {
    f.Backlog.Open();
    // The first notch is spent on opening: -3 opens the view and scrolls it by -2 notches, six
    // rows up. Open may have refused, hence the second test.
    if (f.Backlog.IsOpen()) f.Backlog.Wheel(steps + 1);
    return;
  }
  if (f.Cha_Timer.Enabled() || f.Screens.Current().Keys() != KeyLayout::Page) return;
  for (int n = 0; n < steps; ++n) ClickAt(WholePage);
}

void KeyInput::PointerMoved() { Forget(); }

// The board cursor is left alone, so the arrows go on from the square they last reached.
void KeyInput::Forget() {
  focus_ = -1;
  Marker.reset();
}

// The focus goes round the live buttons; the first arrow puts it on the first one. The title shows
// it with its own hover look, as the pointer over the button would.
void KeyInput::MoveFocus(int by) {
  const std::vector<KeyTarget> targets = f.Screens.Current().KeyTargets();
  if (targets.empty()) return;
  const int count = static_cast<int>(targets.size());
  // The index is first capped, as the screen may have fewer buttons than when it was set. Adding
  // count keeps the remainder from being negative: with 4 buttons, focus 0 and by -1 give -1, then
  // 3.
  focus_ = focus_ < 0 ? 0 : ((std::min(focus_, count - 1) + by) % count + count) % count;
  const Rect& place = targets[static_cast<size_t>(focus_)].Place;
  if (f.Screens.Current().Keys() == KeyLayout::HoverButtons) {
    f.Input.ImageBaMouseMove((place.Left + place.Right) / 2, (place.Top + place.Bottom) / 2);
    Marker.reset();
  } else {
    Marker = place;
  }
}

// Pressed with nothing in focus, the key only shows the focus.
void KeyInput::PressFocused() {
  const std::vector<KeyTarget> targets = f.Screens.Current().KeyTargets();
  // With no focus yet, a move by 0 lands on the first button and presses nothing.
  if (focus_ < 0 || targets.empty()) return MoveFocus(0);
  // The targets are read afresh, so an index left from a longer list is capped to the last button.
  ClickAt(targets[static_cast<size_t>(std::min(focus_, static_cast<int>(targets.size()) - 1))].Place);
}

// A number that no live target carries does nothing, so the key of an absent option is ignored.
void KeyInput::PressOption(int number) {
  for (const KeyTarget& target : f.Screens.Current().KeyTargets())
    if (target.Number == number) return ClickAt(target.Place);
}

void KeyInput::MoveCursor(int dx, int dy) {
  // Columns and rows run from 1 to 8, and the cursor stops at the edge, unlike the focus, which
  // wraps round.
  CursorCol = std::clamp(CursorCol + dx, 1, 8);
  CursorRow = std::clamp(CursorRow + dy, 1, 8);
  Marker = SquareRect(CursorCol, CursorRow);
}

// A press and a release in the middle of the place, as the pointer would give them.
void KeyInput::ClickAt(const Rect& place) {
  // The middle is used so that the point falls well inside the button or square, away from edges
  // shared with neighbours.
  const int x = (place.Left + place.Right) / 2, y = (place.Top + place.Bottom) / 2;
  f.Input.ImageBaMouseDown(MouseButton::Left, x, y);
  f.Input.ImageBaMouseUp(MouseButton::Left, x, y);
}

}  // namespace tess
