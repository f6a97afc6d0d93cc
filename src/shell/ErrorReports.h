#pragma once
// One fault, one box. An error that ends a handler is shown the first time it comes from its
// source (a timer, the screen picture, a menu item); the same error from the same source again —
// a timer whose every tick fails, a wipe whose every band fails — stays quiet until the player
// does something, so that the boxes never stand between the player and the menu.
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace tess {

class Host;

class ErrorReports {
 public:
  explicit ErrorReports(Host& host) : host_(host) {}

  // Reports the error unless this source has already reported it since the player last acted.
  void Report(std::string_view source, const std::string& message);
  // A press on the screen or a menu command: every error may be shown again.
  void PlayerActed() { shown_.clear(); }

 private:
  Host& host_;
  std::set<std::pair<std::string, std::string>> shown_;
};

}  // namespace tess
