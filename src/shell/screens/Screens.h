#pragma once
// The game's screens, one class per ScreenState, each defined in the file of its name: all that
// the screen does at each moment, where its hotspots lie and how its buttons look. The story's
// and the match's own rules stay with the interpreter and the match, which the screens call.
#include <string>
#include <vector>

#include "shell/screens/Screen.h"

namespace tess::screens {

// Step 0 draws the logo straight on the screen and composes the title under it; at step 2 the
// transition goes on as the title's wipe.
class Logo final : public Screen {
 public:
  using Screen::Screen;
  void TransitionStep(int step) override;
  void Compose() override;
};

class Title final : public Screen {
 public:
  using Screen::Screen;
  void Compose() override;
  void Finish() override;
  void GiveMenuBack() override;
  void Press(int x, int y) override;
  void Release() override;
  void Move(int x, int y) override;
  int HitTest(int x, int y) const override;
  void DrawButton(ButtonLook look, int n, bool toBackBuffer) override;

  KeyLayout Keys() const override { return KeyLayout::HoverButtons; }
  std::vector<KeyTarget> KeyTargets() const override;
 private:
  void DrawLiveButtons();
};

class Gallery final : public Screen {
 public:
  using Screen::Screen;
  // A thumbnail's caption: "  1" .. "  5", the number padded on the left to three characters.
  static std::string Caption(int n);
  // The five, the only text the game draws at 14 points.
  static std::vector<std::string> Captions();
  void Compose() override;
  void Press(int x, int y) override;
  void Release() override;
  int HitTest(int x, int y) const override;
  void DrawButton(ButtonLook look, int n, bool toBackBuffer) override;

  KeyLayout Keys() const override { return KeyLayout::Buttons; }
  std::vector<KeyTarget> KeyTargets() const override;
 private:
  void DrawCaptions();
};

class GalleryView final : public Screen {
 public:
  using Screen::Screen;
  // The view becomes current and is drawn again at once, whole: after a CG shown from it.
  void DrawAgain();
  void Compose() override;
  void Finish() override;
  void Press(int x, int y) override;
  void Release() override;
  int HitTest(int x, int y) const override;
  void DrawButton(ButtonLook look, int n, bool toBackBuffer) override;
  KeyLayout Keys() const override { return KeyLayout::Buttons; }
  std::vector<KeyTarget> KeyTargets() const override;
};

class Retry final : public Screen {
 public:
  using Screen::Screen;
  void Compose() override;
  void Finish() override;
  void Press(int x, int y) override;
  void Release() override;
  int HitTest(int x, int y) const override;
  void DrawButton(ButtonLook look, int n, bool toBackBuffer) override;
  KeyLayout Keys() const override { return KeyLayout::Buttons; }
  std::vector<KeyTarget> KeyTargets() const override;
};

// Composed by the script's end step before its transition.
class EndNotice final : public Screen {
 public:
  using Screen::Screen;
  // The notice's closing words.
  static std::vector<std::string> Lines();
  void Finish() override;
  void Press(int x, int y) override;
  void Release() override;
  KeyLayout Keys() const override { return KeyLayout::Page; }
};

class Story final : public Screen {
 public:
  using Screen::Screen;
  void Compose() override;
  void Finish() override;
  void Release() override;
  KeyLayout Keys() const override { return KeyLayout::Page; }
};

// Opened by the script without a transition, over the story's last page.
class Choice final : public Screen {
 public:
  using Screen::Screen;
  // The choice opens: its options drawn over the page, the ones offered live.
  void Open();
  void Press(int x, int y) override;
  void Release() override;
  int HitTest(int x, int y) const override;
  KeyLayout Keys() const override { return KeyLayout::Options; }
  std::vector<KeyTarget> KeyTargets() const override;
};

class CgShow final : public Screen {
 public:
  using Screen::Screen;
  void Compose() override;
  void Finish() override;
  void Press(int x, int y) override;
  KeyLayout Keys() const override { return KeyLayout::Page; }
};

class MatchIntro final : public Screen {
 public:
  using Screen::Screen;
  void Compose() override;
  void Finish() override;
  void Press(int x, int y) override;
  void Release() override;
  int HitTest(int x, int y) const override;
  void KomaTick(int step) override;
  KeyLayout Keys() const override { return KeyLayout::Buttons; }
  std::vector<KeyTarget> KeyTargets() const override;
};

class Match final : public Screen {
 public:
  using Screen::Screen;
  void Compose() override;
  void Finish() override;
  void Press(int x, int y) override;
  void Release() override;
  void KomaTick(int step) override;
  KeyLayout Keys() const override { return KeyLayout::Board; }
};

}  // namespace tess::screens
