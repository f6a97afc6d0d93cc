// How the introduction runs. Composing the screen draws a new HiddenPick, and the finish shows the
// two covered picks with the first box of text over the board and the opponent's first lines
// beside her face. The press on a pick decides FirstTurn (the hidden pick wins the first move)
// and starts Koma_Timer, which the match flow passes back here: its second tick reveals the
// player's disc on the picked square, the third shows the last lines, the fourth changes to the
// Match screen. Every text block is the script's lines after a "*sel_" label up to "END".
#include "match/MatchIntro.h"

#include <iterator>

#include "gfx/Compositing.h"
#include "gfx/PictureCatalogue.h"
#include "gfx/SoundCues.h"
#include "match/MatchDrawing.h"
#include "match/MatchFlow.h"
#include "match/PortraitAnim.h"
#include "platform/StringList.h"
#include "platform/Timer.h"
#include "scenario/Script.h"
#include "scenario/StoryRefusals.h"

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

bool MatchIntro::UndecidedPick(int32_t pressed) const { return !stopped_ && m_.FirstTurn == 0 && IsPick(pressed); }

void MatchIntro::Press(int32_t pressed) {
  if (UndecidedPick(pressed)) sound_.PlayCue(Cue::Click);
}

void MatchIntro::Release(int32_t pressed) {
  if (UndecidedPick(pressed)) Decide(pressed);
}

void MatchIntro::Compose() {
  stopped_ = false;
  flow_.ResetMatch(MatchReset::BeforeIntroduction);
  draw_.DrawMatchScreen(MatchScreenPart::BoardOnly);
  gfx_.DrawNumber(StageNumberAt.X, StageNumberAt.Y, m_.Stage, true);
  draw_.DrawMatchPanel(PanelMark::RetryMarks, m_.RetriesLeft, true);
}

void MatchIntro::Finish() {
  draw_.DrawCell(Pick1Column, PickRow, CellLook::PickMarker, false);
  draw_.DrawCell(Pick2Column, PickRow, CellLook::PickMarker, false);
  IntroBoardText(IntroBlock::BeforePick);
  IntroSpeech(IntroBlock::BeforePick);
}

void MatchIntro::Decide(int32_t pick) {
  MatchVariables& m = m_;
  m.FirstTurn = m.PlayerColour = pick == m.HiddenPick ? 1 : 2;
  koma_.Ticks.SetInterval(RevealInterval);
  koma_.Step = 0;
  koma_.Ticks.SetEnabled(true);
}

void MatchIntro::ShowLastLines() {
  IntroBoardText(IntroBlock::BeforeMatch);
  IntroSpeech(IntroBlock::BeforeMatch);
  koma_.Ticks.SetInterval(LeaveInterval);
}

void MatchIntro::Leave() {
  anim_.PortraitAnim(AnimControl::Stop);
  koma_.Step = 0;
  koma_.Ticks.SetEnabled(false);
  events_.IntroductionOver();
}

// Whoever moves first, the disc stands on the square the player picked, in the player's colour:
// the hidden pick when it was found, the other one when it was missed.
void MatchIntro::Reveal() {
  const MatchVariables& m = m_;
  draw_.DrawCell(Pick1Column, PickRow, CellLook::Empty, false);
  draw_.DrawCell(Pick2Column, PickRow, CellLook::Empty, false);
  const int pickedColumn = m.FirstTurn == 1 ? 3 * m.HiddenPick : 9 - 3 * m.HiddenPick;
  draw_.DrawDiscWithSound(pickedColumn, PickRow, PlayerSide);
  draw_.DrawSideBadges(false);
  IntroBoardText(IntroBlock::AfterPick);
  IntroSpeech(IntroBlock::AfterPick);
  koma_.Ticks.SetInterval(LinesInterval);
}

// The block after the pick has one text for each first mover.
void MatchIntro::IntroBoardText(IntroBlock block) {
  gfx_.ShadeRect(IntroTextBox, false);
  ShowBlock(BoardBlockLabel(block, m_.FirstTurn), BoxTextAt);
}

// The face's animation restarts with every speech; its first frame comes at the next tick.
void MatchIntro::IntroSpeech(IntroBlock block) {
  anim_.PortraitAnim(AnimControl::Stop);
  story_.ShowFace(FaceUse::Introduction, SpeechFaceName(block, play_.Character));
  anim_.PortraitAnimMode = AnimFaceSecondPart;
  anim_.PortraitAnim(AnimControl::Start);
  ShowBlock(SpeechBlockLabel(block, m_.FirstTurn), SpeechTextAt);
}

// The lines after `label` up to the next "END" line, one below the other from `at`. The line right
// after the label is always drawn, even when it is "END". A label missing from the script shows
// nothing. A block that never ends runs off the script: the introduction is refused there. Lines
// that would start below the screen are not drawn: a block of any length costs no more than a
// screenful.
void MatchIntro::ShowBlock(const std::string& label, Point at) {
  const int32_t first = script_.LineAfter(label);
  if (first == 0) return;
  const StringList& lines = *lines_;
  int32_t end = first + 1;
  while (end < lines.Count() && lines.Get(end) != BlockEndLine) ++end;
  if (end >= lines.Count()) Refuse(UnendedBlockReason(first - 1, lines.Get(first - 1)));
  gfx_.SetTextStyle(TextBackground::Transparent, 12, White);
  for (int32_t line = first; line < end; ++line) {
    const int64_t y = at.Y + int64_t{IntroLinePitch} * (line - first);
    if (y >= ScreenHeight) break;
    gfx_.TextOut(at.X, static_cast<int>(y), lines.Get(line));
  }
}

// The introduction stops where it is, as the story does: its clock stops and the picks take no
// press, so it never reaches the match; 戻る leads back to the title.
void MatchIntro::Refuse(std::string_view reason) {
  stopped_ = true;
  koma_.Ticks.SetEnabled(false);
  story_.Refuse(reason);
}

}  // namespace tess
