#include "scenario/Choice.h"

#include "platform/IntText.h"
#include "platform/StringList.h"
#include "scenario/Interpreter.h"
#include "scenario/StoryStep.h"
#include "shell/XP_Form.h"

namespace tess {

namespace {

constexpr int OptionX = 200, OptionTop = 520, OptionPitch = 20;
// The options stand in a text window of their own, darkened afresh as a page's is, so nothing of
// the page before shows between or beside them. A face beside that page (the one who asks) stays.
constexpr Rect BesideFace{FacePanel.Right, TextWindow.Top, TextWindow.Right, TextWindow.Bottom};

Rect OptionRow(int option) {
  const int top = OptionTop + OptionPitch * (option - 1);
  return {OptionX, top, TextWindow.Right, top + OptionPitch};
}

}  // namespace

// While the choice is open ScriptCursor is the choice block's first line.
void Choice::ChoiceScreen(ChoiceMode mode) {
  switch (mode) {
    case ChoiceMode::Open: Open(); break;
    case ChoiceMode::Press: Press(); break;
    case ChoiceMode::Release: Release(); break;
    case ChoiceMode::LeaveForStory: f.Screens.SetScreen(ScreenState::Story); break;
  }
}

void Choice::Open() {
  f.Text_Timer.SetEnabled(false);
  f.Gfx.ShadeRect(f.Story.FaceBesidePage() ? BesideFace : TextWindow, false);
  f.Gfx.SetTextStyle(TextBackground::Transparent, 12, White);
  f.Screens.ClearActiveButtons();
  f.Play.LabelKind = 0;
  for (int i = 1; i <= ChoiceOptions; ++i) {
    const std::string& text = OptionText(i);
    if (text.empty()) continue;
    f.Input.ActiveButtons[i] = 1;
    DrawOption(i, text);
  }
}

// An absent option cannot be pressed; a live one turns grey, drawn on its row darkened afresh so
// that no edge of the white text shows around the grey.
void Choice::Press() {
  int32_t& pressed = f.Play.PressedButton;
  if (pressed < 1 || pressed > ChoiceOptions) return;
  if (f.Input.ActiveButtons[pressed] == 0) {
    pressed = 0;
    return;
  }
  f.Sound.PlayCue(Cue::Click);
  f.Gfx.ShadeRect(OptionRow(pressed), false);
  f.Gfx.SetTextStyle(TextBackground::Transparent, 12, MiddleGrey);
  DrawOption(pressed, OptionText(pressed));
}

// The option pressed is taken wherever the button comes up.
void Choice::Release() {
  PlayState& play = f.Play;
  const int32_t option = play.PressedButton;
  if (option < 1 || option > ChoiceOptions) return;
  const OptionTarget target =
      TakeOption(option, StrToInt(BlockLine(OptionNumberLine(0, option))), play.SceneNumber, play.Character);
  play.SceneNumber = target.SceneNumber;
  play.LabelKind = target.LabelKind;
  play.Character = target.Character;
  play.ScriptCursor = 0;
  ChoiceScreen(ChoiceMode::LeaveForStory);
}

const std::string& Choice::BlockLine(int offset) const { return f.ScriptLines->Get(f.Play.ScriptCursor + offset); }

const std::string& Choice::OptionText(int option) const { return BlockLine(OptionTextLine(0, option)); }

void Choice::DrawOption(int option, const std::string& text) {
  f.Gfx.TextOut(OptionX, OptionTop + OptionPitch * (option - 1), text);
}

}  // namespace tess
