#pragma once
// The window's menu bar, mirrored from the game's menu tree: captions, check marks, enabled and
// visible as the game sets them. Any change to an item rebuilds the whole bar once the event
// that made it is over (Windows menus are cheap, and a rebuild keeps hidden items' places right).
#include "win32/WindowsApi.h"

#include <functional>
#include <vector>

#include "platform/MenuItem.h"

namespace tess {

class MenuBar {
 public:
  MenuBar(MenuItem& root, HWND window, std::function<void(MenuItem&)> click);
  ~MenuBar();
  MenuBar(const MenuBar&) = delete;
  MenuBar& operator=(const MenuBar&) = delete;

  // Posted to the window when an item changed; the window calls Rebuild on it.
  static constexpr UINT RebuildMessage = WM_APP + 1;
  void Rebuild();
  // On WM_COMMAND from the menu: the item with that command id, clicked.
  void Command(UINT id);

 private:
  void Watch(MenuItem& parent);
  HMENU Build(const MenuItem& parent);

  MenuItem& root_;
  HWND window_;
  std::function<void(MenuItem&)> click_;
  std::vector<MenuItem*> watched_;
  std::vector<MenuItem*> commands_;  // command id - 1 -> item, as last built
  bool rebuildPosted_ = false;
};

}  // namespace tess
