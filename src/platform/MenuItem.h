#pragma once
// A menu item as the game sees it. The game only changes items; a front end mirrors them (it sets
// Changed to hear of every change) and calls Click when the player chooses one.
#include <functional>
#include <string>
#include <vector>

namespace tess {

class MenuItem {
 public:
  MenuItem(std::string name, std::string caption, int tag = 0)
      : Name(std::move(name)), Tag(tag), caption_(std::move(caption)) {}
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;

  const std::string Name;  // the component name, e.g. "Start_Btn"
  bool IsSeparator() const { return caption_ == "-"; }

  const std::string& Caption() const { return caption_; }
  bool Checked() const { return checked_; }
  bool Enabled() const { return enabled_; }
  bool Visible() const { return visible_; }
  void SetCaption(std::string c) { if (c != caption_) { caption_ = std::move(c); Notify(); } }
  void SetChecked(bool v) { if (v != checked_) { checked_ = v; Notify(); } }
  void SetEnabled(bool v) { if (v != enabled_) { enabled_ = v; Notify(); } }
  void SetVisible(bool v) { if (v != visible_) { visible_ = v; Notify(); } }

  int Tag = 0;
  std::function<void(MenuItem&)> OnClick;  // the game's handler; receives the clicked item
  std::vector<MenuItem*> Items;            // children, in menu order
  std::function<void(MenuItem&)> Changed;  // set by a front end

  void Add(MenuItem& child) { Items.push_back(&child); }

 private:
  void Notify() { if (Changed) Changed(*this); }
  std::string caption_;
  bool checked_ = false, enabled_ = true, visible_ = true;
};

}  // namespace tess
