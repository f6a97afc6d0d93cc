#pragma once
// What the game's start leaves until its window is on the screen: pieces of work run from the
// message loop one at a time, between its events (the first paint among them), long before the
// logo gives way to the title at 1.5 s. Each piece is measured in the window's profile.
#include <QTimer>
#include <deque>
#include <functional>
#include <string>

namespace tess {

class WindowProfile;

class StartAfterWindow {
 public:
  explicit StartAfterWindow(WindowProfile& profile);

  // `piece` runs again, one call a turn of the loop, until it returns false; the work added runs in
  // the order it was added, under `kind` in the profile.
  void Add(std::string kind, std::function<bool()> piece);
  // Called once the window is shown.
  void Start();

 private:
  struct Work {
    std::string Kind;
    std::function<bool()> Piece;
  };
  WindowProfile& profile_;
  std::deque<Work> work_;
  QTimer turn_;
};

}  // namespace tess
