#include "scenario/Choice.h"

#include "scenario/Interpreter.h"
#include "scenario/Script.h"
#include "scenario/StoryRefusals.h"
#include "shell/XP_Form.h"

namespace tess {

namespace {

constexpr int OptionX = 200, OptionTop = 520, OptionPitch = 20, OptionCount = 3;
// The options stand in a text window of their own, darkened afresh as a page's is, so nothing of
// the page before shows between or beside them. A face beside that page (the one who asks) stays.
constexpr Rect BesideFace{FacePanel.Right, TextWindow.Top, TextWindow.Right, TextWindow.Bottom};

Rect OptionRow(int option) {
  const int top = OptionTop + OptionPitch * (option - 1);
  return {OptionX, top, TextWindow.Right, top + OptionPitch};
}

}  // namespace

// While the choice is open ScriptCursor is the block's first line: the three option texts, then
// the scene numbers of options 1 and 2 and the Character number of option 3.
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
  bool anyOption = false;
  for (int i = 1; i <= OptionCount; ++i) {
    const std::string& text = OptionText(i);
    if (text.empty()) continue;
    f.Input.ActiveButtons[i] = 1;
    DrawOption(i, text);
    anyOption = true;
  }
  if (!anyOption) f.Story.Refuse(NoOptionsReason(f.Play.ScriptCursor));
}

// An absent option cannot be pressed; a live one turns grey, drawn on its row darkened afresh so
// that no edge of the white text shows around the grey.
void Choice::Press() {
  int32_t& pressed = f.Play.PressedButton;
  if (pressed < 1 || pressed > OptionCount) return;
  if (f.Input.ActiveButtons[pressed] == 0) {
    pressed = 0;
    return;
  }
  f.Sound.PlayCue(Cue::Click);
  f.Gfx.ShadeRect(OptionRow(pressed), false);
  f.Gfx.SetTextStyle(TextBackground::Transparent, 12, MiddleGrey);
  DrawOption(pressed, OptionText(pressed));
}

// The option pressed is taken wherever the button comes up. Option 3 switches to the Character
// its number line names, but only to one the game has a story and pictures for; any other number
// is taken as the current Character, which replays that character's change scene.
void Choice::Release() {
  PlayState& play = f.Play;
  const int32_t option = play.PressedButton;
  if (option < 1 || option > OptionCount) return;
  if (option == 3) {
    const int32_t n = f.Story.NumberLine(f.Play.ScriptCursor + 5);
    if (n != play.Character && HasStory(n)) {
      play.Character = static_cast<uint8_t>(n);
      play.SceneNumber = 1;
    }
  } else {
    play.SceneNumber = f.Story.NumberLine(play.ScriptCursor + 2 + option);
  }
  play.LabelKind = static_cast<uint8_t>(option);
  play.ScriptCursor = 0;
  ChoiceScreen(ChoiceMode::LeaveForStory);
}

const std::string& Choice::OptionText(int option) const { return f.Story.Line(f.Play.ScriptCursor + option - 1); }

void Choice::DrawOption(int option, const std::string& text) {
  f.Gfx.TextOut(OptionX, OptionTop + OptionPitch * (option - 1), text);
}

}  // namespace tess
