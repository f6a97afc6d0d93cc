#pragma once
// What the match and its introduction tell the screen machine. They never change screens
// themselves: they report how far they came, and the screens decide where the player goes.
namespace tess {

class MatchEvents {
 public:
  // True while the Match screen is current: a tick left over from an abandoned match must not
  // draw on the screen that replaced it.
  virtual bool MatchOnScreen() const = 0;
  // The introduction has shown its last lines: the match itself comes next.
  virtual void IntroductionOver() = 0;
  // The player has seen the result and pressed on; `won` when the match was won.
  virtual void MatchOver(bool won) = 0;

 protected:
  ~MatchEvents() = default;
};

}  // namespace tess
