#pragma once
// The pages the story turns by itself: a page read in an earlier play is turned as soon as it is
// drawn while the player holds Ctrl or has 既読スキップ on, and with オート on any page is turned
// once it has stood a while, the longer the more characters it has. Each page shown is
// remembered as read (Progress.ReadLines). The turn comes on Page_Timer and only over a page that still waits on the
// Story screen, so a skip stops at a choice, a match, a CG and an unread page, and any click,
// key or screen change before it wins.
#include <cstdint>

namespace tess {

class TXP_Form;

class PageTurner {
 public:
  // How long a skipped page stands: one tick of a screen change.
  static constexpr int SkipPause = 30;

  explicit PageTurner(TXP_Form& form) : f(form) {}

  // A page of the story is up, from script line `first` to the line before `next`, with
  // `characters` characters of text.
  void PageShown(int32_t first, int32_t next, int characters);
  // Ctrl went down or up.
  void HoldSkip(bool held);
  // The options changed: the page that waits is turned, or not, by the new ones.
  void OptionsChanged() { Schedule(); }
  void Page_TimerTimer();

  bool SkipHeld() const { return skipHeld_; }

 private:
  bool Skipping() const;
  bool TurnsThisPage() const;
  bool Turns() const;
  int AutoPause() const;
  bool PageWaits() const;
  void Schedule();
  TXP_Form& f;
  bool skipHeld_ = false;
  bool pageRead_ = false;  // the page that stands now was read before it was shown
  int characters_ = 0;     // and the characters of its text
};

}  // namespace tess
