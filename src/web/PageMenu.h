#pragma once
// The page's menu bar as a mirror of the game's menu items: built once from the item tree (each
// item known to the page by its place in the game's list of items), and kept in step through each
// item's Changed callback. The game is the only owner of the state: the page never ticks or
// unticks an item on its own.
#include <vector>

namespace tess {

class MenuItem;
class TXP_Form;

class PageMenu {
 public:
  explicit PageMenu(TXP_Form& game);
  ~PageMenu();
  PageMenu(const PageMenu&) = delete;
  PageMenu& operator=(const PageMenu&) = delete;

  // The player chose the item the page knows as `index`.
  void Click(int index);

 private:
  void AddChildren(const MenuItem& parent, int parentIndex);
  int IndexOf(const MenuItem& item) const;
  TXP_Form& game_;
};

}  // namespace tess
