#pragma once
// The Qt menu bar as a mirror of the game's menu items: built once from the item tree, and kept in
// step through each item's Changed callback. The game is the only owner of the state; Qt's own
// toggling of check marks is undone after every click.
#include <functional>
#include <vector>

class QAction;
class QMenuBar;
class QWidget;

namespace tess {

class MenuItem;

class MenuMirror {
 public:
  // `click` receives the item the player chose.
  MenuMirror(MenuItem& root, QMenuBar& bar, std::function<void(MenuItem&)> click);
  ~MenuMirror();
  MenuMirror(const MenuMirror&) = delete;
  MenuMirror& operator=(const MenuMirror&) = delete;

 private:
  void AddChildren(MenuItem& parent, QWidget& menu);
  QAction* AddItem(MenuItem& item, QWidget& menu);
  static void Sync(const MenuItem& item, QAction& action);
  std::function<void(MenuItem&)> click_;
  std::vector<MenuItem*> mirrored_;
};

}  // namespace tess
