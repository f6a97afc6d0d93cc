#include "scenario/Choice.h"

#include "gfx/Compositing.h"
#include "gfx/ScreenLayout.h"
#include "gfx/SoundCues.h"
#include "platform/StringList.h"
#include "platform/Timer.h"
#include "scenario/Interpreter.h"
#include "scenario/Script.h"
#include "scenario/StoryStep.h"
#include "scenario/StoryRefusals.h"

namespace tess {

namespace {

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
  bool anyOption = false;
  for (int i = 1; i <= OptionCount; ++i) {
    const std::string& text = OptionText(i);
    if (text.empty()) continue;
    live[i] = true;
    DrawOption(i, text);
    anyOption = true;
  }
  if (!anyOption) story_.Refuse(NoOptionsReason(play_.ScriptCursor));
  return live;
}

// An absent option cannot be pressed; a live one turns grey, drawn on its row darkened afresh so
// that no edge of the white text shows around the grey.
void Choice::Press(int32_t& pressed, const LiveOptions& live) {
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

// The option pressed is taken wherever the button comes up.
bool Choice::Release(int32_t option) {
  PlayState& play = play_;
  if (option < 1 || option > OptionCount) return false;
  const OptionTarget target =
      TakeOption(option, story_.NumberLine(play.ScriptCursor + OptionNumberLine(0, option)), play.SceneNumber, play.Character);
  play.SceneNumber = target.SceneNumber;
  play.LabelKind = target.LabelKind;
  play.Character = target.Character;
  play.ScriptCursor = 0;
  return true;
}

const std::string& Choice::BlockLine(int offset) { return story_.Line(play_.ScriptCursor + offset); }

const std::string& Choice::OptionText(int option) { return BlockLine(OptionTextLine(0, option)); }

void Choice::DrawOption(int option, const std::string& text) {
  const Rect row = ChoiceRow(option);
  gfx_.TextOut(row.Left, row.Top, text);
}

}  // namespace tess
