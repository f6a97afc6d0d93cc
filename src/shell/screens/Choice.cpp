#include "shell/XP_Form.h"
#include "shell/screens/Screens.h"

namespace tess::screens {

namespace {

// The options the open choice offers: the ones it marked live.
tess::Choice::LiveOptions LiveOptions(const PointerInput& input) {
  tess::Choice::LiveOptions live{};
  for (int i = 1; i <= tess::Choice::OptionCount; ++i) live[i] = input.ActiveButtons[i] != 0;
  return live;
}

}  // namespace

void Choice::Open() {
  f.Screens.ClearActiveButtons();
  const tess::Choice::LiveOptions live = f.Choices.Open();
  for (int i = 1; i <= tess::Choice::OptionCount; ++i)
    if (live[i]) f.Input.ActiveButtons[i] = 1;
}

void Choice::Press(int x, int y) {
  f.Input.PressedButton = HitTest(x, y);
  f.Choices.Press(f.Input.PressedButton, LiveOptions(f.Input));
}

// The option taken, the story goes on at the scene it names.
void Choice::Release() {
  if (f.Choices.Release(f.Input.PressedButton)) f.Screens.SetScreen(ScreenState::Story);
}

int Choice::HitTest(int x, int y) const { return HitTestLayout(x, y, ChoiceGrid); }

std::vector<KeyTarget> Choice::KeyTargets() const {
  return LiveTargets(tess::Choice::OptionCount, [](int n) { return GridCellRect(n - 1, ChoiceGrid); });
}

}  // namespace tess::screens
