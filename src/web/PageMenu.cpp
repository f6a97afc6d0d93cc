#include "web/PageMenu.h"

#include <emscripten.h>

#include <algorithm>

#include "shell/XP_Form.h"

namespace tess {

namespace {

EM_JS(void, PageAddMenuItem, (int index, int parent, const char* name, bool separator, bool submenu, bool radio), {
  Module.page.menu.add(index, parent, UTF8ToString(name), separator, submenu, radio);
});
EM_JS(void, PageSyncMenuItem, (int index, const char* caption, bool checked, bool enabled, bool visible), {
  Module.page.menu.sync(index, UTF8ToString(caption), checked, enabled, visible);
});

void Sync(int index, const MenuItem& item) {
  PageSyncMenuItem(index, item.Caption().c_str(), item.Checked(), item.Enabled(), item.Visible());
}

}  // namespace

PageMenu::PageMenu(TXP_Form& game) : game_(game) { AddChildren(game.XP_MainMenu, -1); }

// The items outlive the page's menu; they must not call into it afterwards.
PageMenu::~PageMenu() {
  for (MenuItem* item : game_.MenuItems()) item->Changed = nullptr;
}

int PageMenu::IndexOf(const MenuItem& item) const {
  const auto& items = game_.MenuItems();
  return static_cast<int>(std::find(items.begin(), items.end(), &item) - items.begin());
}

// The items of a menu that holds a checked item are a choice of one (the sound's ON and OFF, the
// CG speeds): the page gives them the radio item's role.
void PageMenu::AddChildren(const MenuItem& parent, int parentIndex) {
  const bool choice = std::any_of(parent.Items.begin(), parent.Items.end(), [](const MenuItem* i) { return i->Checked(); });
  for (MenuItem* child : parent.Items) {
    const int index = IndexOf(*child);
    PageAddMenuItem(index, parentIndex, child->Name.c_str(), child->IsSeparator(), !child->Items.empty(),
                    choice && !child->IsSeparator());
    Sync(index, *child);
    child->Changed = [index](MenuItem& item) { Sync(index, item); };
    AddChildren(*child, index);
  }
}

void PageMenu::Click(int index) {
  const auto& items = game_.MenuItems();
  if (index < 0 || index >= static_cast<int>(items.size())) return;
  game_.Click(*items[index]);
}

}  // namespace tess
