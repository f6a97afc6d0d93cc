#include "shell/Backlog.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "gfx/Compositing.h"
#include "scenario/StoryStep.h"
#include "shell/XP_Form.h"

namespace tess {

namespace {

// A press that moves less than this is a click, which closes the view; more is a drag.
constexpr int DragThreshold = 5;

}  // namespace

void Backlog::Record(std::vector<std::string> lines) {
  pages_.push_back(std::move(lines));
  if (pages_.size() > PagesKept) pages_.pop_front();
}

// A blank row stands between two pages.
int Backlog::RowCount() const {
  int rows = pages_.empty() ? 0 : static_cast<int>(pages_.size()) - 1;
  for (const auto& page : pages_) rows += static_cast<int>(page.size());
  return rows;
}

void Backlog::Open() {
  const ScreenState screen = f.Screens.CurrentScreen();
  if (open_ || (screen != ScreenState::Story && screen != ScreenState::Choice)) return;
  if (f.Cha_Timer.Enabled() || f.Koma_Timer.Enabled() || f.Cg.ViewedFromGallery()) return;
  open_ = true;
  marker_ = std::exchange(f.Keys.Marker, std::nullopt);  // it would stand over the view
  under_ = f.ImageBa;
  backBufferFont_ = f.BackBuffer->Font;
  held_.clear();
  for (Timer* timer : f.Timers()) {
    if (!timer->Enabled()) continue;
    held_.push_back(timer);
    timer->SetEnabled(false);
  }
  // Over the story's picture without its page (BackBuffer), so that no text shows through.
  backdrop_.Resize(ScreenWidth, ScreenHeight);
  ShadeOnto(backdrop_, *f.BackBuffer, backdrop_.Bounds());
  ShadeInPlace(backdrop_, backdrop_.Bounds());
  pressed_ = false;
  top_ = LastTop();
  Draw();
}

// The timers start again where they were held; each one's first tick comes a whole interval later.
void Backlog::Close() {
  if (!open_) return;
  open_ = false;
  f.ImageBa.Draw(0, 0, under_);
  f.ImageBa.Font = under_.Font;
  f.BackBuffer->Font = backBufferFont_;
  f.Keys.Marker = marker_;
  under_.Clear();
  backdrop_.Clear();
  for (Timer* timer : std::exchange(held_, {})) timer->SetEnabled(true);
}

void Backlog::Wheel(int steps) {
  if (steps > 0 && top_ >= LastTop()) return Close();
  ScrollRows(steps * RowsPerNotch);
}

void Backlog::ScrollRows(int rows) { ScrollTo(top_ + rows); }

void Backlog::ScrollTo(int top) {
  const int first = std::min(0, LastTop());
  top = std::clamp(top, first, std::max(first, LastTop()));
  if (top == top_) return;
  top_ = top;
  Draw();
}

void Backlog::Press(int y) {
  pressed_ = true;
  dragged_ = false;
  pressY_ = y;
  pressTop_ = top_;
}

// The text follows the pointer: drawn down, it shows older lines.
void Backlog::Drag(int y) {
  if (!pressed_) return;
  if (std::abs(y - pressY_) >= DragThreshold) dragged_ = true;
  if (dragged_) ScrollTo(pressTop_ - (y - pressY_) / RowPitch);
}

void Backlog::Release() {
  if (!std::exchange(pressed_, false)) return;
  if (!dragged_) Close();
}

void Backlog::Draw() {
  f.ImageBa.Draw(0, 0, backdrop_);
  f.Gfx.SetTextStyle(TextBackground::Transparent, 12, White);
  int row = 0;
  for (const auto& page : pages_) {
    for (const std::string& line : page) {
      if (row >= top_ && row < top_ + ViewRows) f.Gfx.TextOut(PlainPageX, ViewTop + RowPitch * (row - top_), line);
      ++row;
    }
    ++row;
  }
}

}  // namespace tess
