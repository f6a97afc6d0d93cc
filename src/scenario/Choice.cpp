#include "scenario/Choice.h"

#include "gfx/Compositing.h"
#include "gfx/ScreenLayout.h"
#include "gfx/SoundCues.h"
#include "platform/IntText.h"
#include "platform/StringList.h"
#include "platform/Timer.h"
#include "scenario/Interpreter.h"
#include "scenario/Script.h"

namespace tess {

namespace {

constexpr int OptionCount = Choice::OptionCount;
// The options stand in a text window of their own, darkened afresh as a page's is, so nothing of
// the page before shows between or beside them. A face beside that page (the one who asks) stays.
constexpr Rect BesideFace{FacePanel.Right, TextWindow.Top, TextWindow.Right, TextWindow.Bottom};

}  // namespace

// While the choice is open ScriptCursor is the block's first line: the three option texts, then
// the scene numbers of options 1 and 2 and the Character number of option 3.
Choice::LiveOptions Choice::Open() {
  textTimer_.SetEnabled(false);
  gfx_.ShadeRect(story_.FaceBesidePage() ? BesideFace : TextWindow, false);
  gfx_.SetTextStyle(TextBackground::Transparent, 12, White);
  play_.LabelKind = LabelKind::Scene;
  LiveOptions live{};
  for (int i = 1; i <= OptionCount; ++i) {
    const std::string& text = OptionText(i);
    if (text.empty()) continue;
    live[i] = true;
    DrawOption(i, text);
  }
  return live;
}

// An absent option cannot be pressed; a live one turns grey, drawn on its row darkened afresh so
// that no edge of the white text shows around the grey.
void Choice::Press(const LiveOptions& live) {
  int32_t& pressed = play_.PressedButton;
  if (pressed < 1 || pressed > OptionCount) return;
  if (!live[pressed]) {
    pressed = 0;
    return;
  }
  sound_.PlayCue(Cue::Click);
  gfx_.ShadeRect(ChoiceRow(pressed), false);
  gfx_.SetTextStyle(TextBackground::Transparent, 12, MiddleGrey);
  DrawOption(pressed, OptionText(pressed));
}

// The option pressed is taken wherever the button comes up. Option 3 switches to the Character
// its number line names, but only to one the game has a story and pictures for; any other number
// is taken as the current Character, which replays that character's change scene.
bool Choice::Release() {
  PlayState& play = play_;
  const int32_t option = play.PressedButton;
  if (option < 1 || option > OptionCount) return false;
  if (option == 3) {
    const int32_t n = StrToInt(BlockLine(5));
    if (n != play.Character && HasStory(n)) {
      play.Character = static_cast<uint8_t>(n);
      play.SceneNumber = 1;
    }
  } else {
    play.SceneNumber = StrToInt(BlockLine(2 + option));
  }
  play.LabelKind = OptionLabel(option);
  play.ScriptCursor = 0;
  return true;
}

const std::string& Choice::BlockLine(int offset) const { return lines_->Get(play_.ScriptCursor + offset); }

const std::string& Choice::OptionText(int option) const { return BlockLine(option - 1); }

void Choice::DrawOption(int option, const std::string& text) {
  const Rect row = ChoiceRow(option);
  gfx_.TextOut(row.Left, row.Top, text);
}

}  // namespace tess
