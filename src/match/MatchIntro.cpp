// How the introduction runs. Composing the screen draws a new HiddenPick, and the finish shows the
// two covered picks with the first box of text over the board and the opponent's first lines
// beside her face. The press on a pick decides FirstTurn (the hidden pick wins the first move)
// and starts Koma_Timer, which the match flow passes back here: its second tick reveals the
// player's disc on the picked square, the third shows the last lines, the fourth changes to the
// Match screen. Every text block is the script's lines after a "*sel_" label up to "END".
#include "match/MatchIntro.h"

#include <iterator>

#include "gfx/PictureCatalogue.h"
#include "platform/StringList.h"
#include "scenario/Script.h"
#include "shell/XP_Form.h"

namespace tess {

namespace {

constexpr int RevealInterval = 100, LinesInterval = 300, LeaveInterval = 600;

// Indexed by Character from 0.
constexpr const char* FaceNames[] = {"メイド顔", "メイド顔"};

bool IsPick(int32_t button) { return button == 1 || button == 2; }

}  // namespace

std::string FaceName(int character) {
  return character >= 0 && character < static_cast<int>(std::size(FaceNames)) ? FaceNames[character] : "";
}

namespace {

// "*sel_1", "*sel_2_1" or "*sel_2_2", "*sel_3"; the speeches' the same with "m" after "sel_".
std::string BlockLabel(std::string_view start, IntroBlock block, int firstTurn) {
  return std::string(start) + std::to_string(static_cast<int>(block)) +
         (block == IntroBlock::AfterPick ? "_" + std::to_string(firstTurn) : "");
}

}  // namespace

std::string BoardBlockLabel(IntroBlock block, int firstTurn) { return BlockLabel("*sel_", block, firstTurn); }

std::string SpeechBlockLabel(IntroBlock block, int firstTurn) { return BlockLabel("*sel_m", block, firstTurn); }

// The last speech comes with the face of the match's start.
std::string SpeechFaceName(IntroBlock block, int character) {
  return FaceName(character) + (block == IntroBlock::BeforeMatch ? "4" : "");
}

void MatchIntro::MatchIntroStep(IntroMode mode) {
  const int32_t pressed = f.Play.PressedButton;
  const bool undecidedPick = f.Match.FirstTurn == 0 && IsPick(pressed);
  switch (mode) {
    case IntroMode::Compose: Compose(); break;
    case IntroMode::Finish: Finish(); break;
    case IntroMode::Press:
      if (undecidedPick) f.Sound.PlayCue(Cue::Click);
      break;
    case IntroMode::Release:
      if (undecidedPick) MatchIntroStep(IntroMode::Decide);
      break;
    case IntroMode::Decide: Decide(); break;
    case IntroMode::Reveal: Reveal(); break;
    case IntroMode::LastLines: ShowLastLines(); break;
    case IntroMode::Leave: Leave(); break;
  }
}

void MatchIntro::Compose() {
  f.MatchPlay.ResetMatch(MatchReset::BeforeIntroduction);
  f.MatchDraw.DrawMatchScreen(MatchScreenPart::BoardOnly);
  f.Gfx.DrawNumber(StageNumberAt.X, StageNumberAt.Y, f.Match.Stage, true);
  f.MatchDraw.DrawMatchPanel(PanelMark::RetryMarks, f.Match.RetriesLeft, true);
  f.Screens.ClearActiveButtons();
}

void MatchIntro::Finish() {
  f.MatchDraw.DrawCell(Pick1Column, PickRow, CellLook::PickMarker, false);
  f.MatchDraw.DrawCell(Pick2Column, PickRow, CellLook::PickMarker, false);
  IntroBoardText(IntroBlock::BeforePick);
  IntroSpeech(IntroBlock::BeforePick);
}

void MatchIntro::Decide() {
  MatchVariables& m = f.Match;
  m.FirstTurn = m.PlayerColour = f.Play.PressedButton == m.HiddenPick ? 1 : 2;
  f.Koma_Timer.SetInterval(RevealInterval);
  f.Koma_Timer.Tag = 0;
  f.Koma_Timer.SetEnabled(true);
}

void MatchIntro::ShowLastLines() {
  IntroBoardText(IntroBlock::BeforeMatch);
  IntroSpeech(IntroBlock::BeforeMatch);
  f.Koma_Timer.SetInterval(LeaveInterval);
}

void MatchIntro::Leave() {
  f.Anim.PortraitAnim(AnimControl::Stop);
  f.Koma_Timer.Tag = 0;
  f.Koma_Timer.SetEnabled(false);
  f.Screens.SetScreen(ScreenState::Match);
}

// Whoever moves first, the disc stands on the square the player picked, in the player's colour:
// the hidden pick when it was found, the other one when it was missed.
void MatchIntro::Reveal() {
  const MatchVariables& m = f.Match;
  f.MatchDraw.DrawCell(Pick1Column, PickRow, CellLook::Empty, false);
  f.MatchDraw.DrawCell(Pick2Column, PickRow, CellLook::Empty, false);
  const int pickedColumn = m.FirstTurn == 1 ? 3 * m.HiddenPick : 9 - 3 * m.HiddenPick;
  f.MatchDraw.DrawDiscWithSound(pickedColumn, PickRow, PlayerSide);
  f.MatchDraw.DrawSideBadges(false);
  IntroBoardText(IntroBlock::AfterPick);
  IntroSpeech(IntroBlock::AfterPick);
  f.Koma_Timer.SetInterval(LinesInterval);
}

// The block after the pick has one text for each first mover.
void MatchIntro::IntroBoardText(IntroBlock block) {
  f.Gfx.ShadeRect(IntroTextBox, false);
  ShowBlock(BoardBlockLabel(block, f.Match.FirstTurn), BoxTextAt);
}

// The face's animation restarts with every speech; its first frame comes at the next tick.
void MatchIntro::IntroSpeech(IntroBlock block) {
  f.Anim.PortraitAnim(AnimControl::Stop);
  f.Story.ShowFace(FaceUse::Introduction, SpeechFaceName(block, f.Play.Character));
  f.Anim.PortraitAnimMode = AnimFaceSecondPart;
  f.Anim.PortraitAnim(AnimControl::Start);
  ShowBlock(SpeechBlockLabel(block, f.Match.FirstTurn), SpeechTextAt);
}

// The lines after `label` up to the next "END" line, one below the other from `at`. The line right
// after the label is always drawn, even when it is "END". A label missing from the script shows
// nothing; a block that never ends runs off the script, which raises an index error. Lines that
// would start below the screen are not drawn: a block of any length costs no more than a screenful.
void MatchIntro::ShowBlock(const std::string& label, Point at) {
  const int32_t first = f.Script.LineAfter(label);
  if (first == 0) return;
  const StringList& lines = *f.ScriptLines;
  f.Gfx.SetTextStyle(TextBackground::Transparent, 12, White);
  int k = 0;
  do {
    const int64_t y = at.Y + int64_t{IntroLinePitch} * k;
    if (y < ScreenHeight) f.Gfx.TextOut(at.X, static_cast<int>(y), lines.Get(first + k));
    ++k;
  } while (lines.Get(first + k) != BlockEndLine);
}

}  // namespace tess
