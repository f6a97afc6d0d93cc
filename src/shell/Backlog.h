#pragma once
// The backlog: the text of the last pages the story showed, newest at the bottom, over the
// darkened screen. While it is open it owns the screen and the input: the game's timers are held
// (none fires into the story), and what it drew goes again when it closes, so the page under it
// is as it was. Its lines are the script's own lines in the page's text style, drawn whole, so
// every front end draws them as it draws the pages.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Rect.h"
#include "platform/TextStyle.h"

namespace tess {

class TXP_Form;
class Timer;

class Backlog {
 public:
  static constexpr size_t PagesKept = 100;
  // The rows the view shows, one line of text each, between its top and bottom margins.
  static constexpr int RowPitch = 20, ViewTop = 20, ViewRows = 28;
  // Rows one notch of the wheel scrolls.
  static constexpr int RowsPerNotch = 3;

  explicit Backlog(TXP_Form& form) : f(form) {}

  // A page the story showed, as its lines.
  void Record(std::vector<std::string> lines);
  // A new game: no page of the last one is kept.
  void Forget() { pages_.clear(); }

  bool IsOpen() const { return open_; }
  // Opens over the story's page or its choice, when one stands and no screen change runs.
  void Open();
  // Closes, if open: the screen and the timers as they were.
  void Close();

  // Turned `steps` notches towards the player (negative: away); past the newest line it closes.
  void Wheel(int steps);
  void ScrollRows(int rows);
  // The pointer: a press and release without a drag closes; a drag scrolls.
  void Press(int y);
  void Drag(int y);
  void Release();

  // The first row the view shows (negative while the text is shorter than the view, so that it
  // sits at the bottom), and the row after the last.
  int TopRow() const { return top_; }
  int RowCount() const;

 private:
  int LastTop() const { return RowCount() - ViewRows; }
  void ScrollTo(int top);
  void Draw();
  TXP_Form& f;
  std::deque<std::vector<std::string>> pages_;
  bool open_ = false;
  Bitmap under_;                // the screen as it was when the backlog opened
  Bitmap backdrop_;             // the story's picture without its page, darkened, under the text
  TextStyle backBufferFont_;    // and BackBuffer's text style, which the view's text style sets too
  std::vector<Timer*> held_;    // the timers that ran then
  std::optional<Rect> marker_;  // the keys' marker that stood then
  int top_ = 0;
  bool pressed_ = false, dragged_ = false;
  int pressY_ = 0, pressTop_ = 0;
};

}  // namespace tess
