/*
 * Builds a Windows menu from the item tree and maps command ids back to items. Watch hooks each
 * item's Changed to post RebuildMessage; Rebuild then replaces the menu and refills commands_,
 * where Command looks ids up. An id therefore holds only until the next Rebuild.
 */
#include "win32/MenuBar.h"

#include "platform/Utf16.h"
#include "shell/MenuText.h"

namespace tess {

MenuBar::MenuBar(MenuItem& root, HWND window, std::function<void(MenuItem&)> click)
    : root_(root), window_(window), click_(std::move(click)) {
  Watch(root_);
  Rebuild();
}

// The items outlive the window; they must not post to it afterwards.
MenuBar::~MenuBar() {
  for (MenuItem* item : watched_) item->Changed = nullptr;
}

void MenuBar::Watch(MenuItem& parent) {
  for (MenuItem* child : parent.Items) {
    child->Changed = [this](MenuItem&) {
      // Several changes before the rebuild share one message.
      if (rebuildPosted_) return;
      rebuildPosted_ = true;
      PostMessageW(window_, RebuildMessage, 0, 0);
    };
    watched_.push_back(child);
    Watch(*child);
  }
}

void MenuBar::Rebuild() {
  rebuildPosted_ = false;
  commands_.clear();
  const HMENU old = GetMenu(window_);
  SetMenu(window_, Build(root_));
  // SetMenu does not free the menu it replaces; DestroyMenu takes its submenus too.
  if (old) DestroyMenu(old);
  DrawMenuBar(window_);
}

// An item shows a check mark only while the game has it checked; a hidden item is left out.
HMENU MenuBar::Build(const MenuItem& parent) {
  const HMENU menu = &parent == &root_ ? CreateMenu() : CreatePopupMenu();
  for (MenuItem* item : parent.Items) {
    if (!item->Visible()) continue;
    if (item->IsSeparator()) {
      AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
      continue;
    }
    const UINT state = (item->Checked() ? MF_CHECKED : MF_UNCHECKED) | (item->Enabled() ? MF_ENABLED : MF_GRAYED);
    const std::wstring text = ToUtf16(MenuBarText(*item));
    if (!item->Items.empty()) {
      AppendMenuW(menu, MF_POPUP | state, reinterpret_cast<UINT_PTR>(Build(*item)), text.c_str());
    } else {
      commands_.push_back(item);
      // The item is pushed first, so ids start at 1: the first gets id 1 and index 0.
      AppendMenuW(menu, MF_STRING | state, commands_.size(), text.c_str());
    }
  }
  return menu;
}

void MenuBar::Command(UINT id) {
  if (id == 0 || id > commands_.size()) return;
  MenuItem& item = *commands_[id - 1];
  // Checked again because the item may have changed while a rebuild was still pending.
  if (item.Enabled() && item.Visible()) click_(item);
}

}  // namespace tess
