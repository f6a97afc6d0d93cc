#include "desktop/MenuMirror.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "platform/MenuItem.h"
#include "shell/MenuText.h"

namespace tess {

MenuMirror::MenuMirror(MenuItem& root, QMenuBar& bar, std::function<void(MenuItem&)> click)
    : click_(std::move(click)) {
  AddChildren(root, bar);
}

// The actions go with the window; the game's items must not call into them afterwards.
MenuMirror::~MenuMirror() {
  for (MenuItem* item : mirrored_) item->Changed = nullptr;
}

void MenuMirror::AddChildren(MenuItem& parent, QWidget& menu) {
  for (MenuItem* child : parent.Items) {
    QAction* action = AddItem(*child, menu);
    Sync(*child, *action);
    child->Changed = [action](MenuItem& item) { Sync(item, *action); };
    mirrored_.push_back(child);
  }
}

QAction* MenuMirror::AddItem(MenuItem& item, QWidget& menu) {
  if (item.IsSeparator()) {
    auto* separator = new QAction(&menu);
    separator->setSeparator(true);
    menu.addAction(separator);
    return separator;
  }
  if (!item.Items.empty()) {
    auto* submenu = new QMenu(&menu);
    menu.addAction(submenu->menuAction());
    AddChildren(item, *submenu);
    return submenu->menuAction();
  }
  auto* action = new QAction(&menu);
  menu.addAction(action);
  QObject::connect(action, &QAction::triggered, action, [this, &item, action] {
    click_(item);
    Sync(item, *action);
  });
  return action;
}

// An item shows a check mark only while the game has it checked, as the game's own menus do; it
// is checkable just then, so an unchecked item shows no empty box either.
void MenuMirror::Sync(const MenuItem& item, QAction& action) {
  if (!item.IsSeparator()) action.setText(QString::fromStdString(MenuBarText(item)));
  action.setCheckable(item.Checked());
  action.setChecked(item.Checked());
  action.setEnabled(item.Enabled());
  action.setVisible(item.Visible());
}

}  // namespace tess
