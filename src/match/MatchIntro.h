#pragma once
// The match introduction: the player picks one of two squares to decide who moves first.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "gfx/Grid.h"
#include "match/KomaClock.h"
#include "match/MatchDrawing.h"
#include "match/MatchEvents.h"
#include "match/MatchVariables.h"
#include "platform/Rect.h"
#include "scenario/Interpreter.h"
#include "scenario/PlayState.h"

namespace tess {

class Compositor;
class MatchDrawing;
class MatchFlow;
class PortraitAnimation;
class Script;
class SoundCues;
class StringList;
class Timer;

// The two squares of the board the player picks from.
inline constexpr int PickRow = 4;
inline constexpr int Pick1Column = 3, Pick2Column = 6;
// The two picks as a row of hotspots: their squares.
inline constexpr GridLayout IntroGrid = [] {
  const Rect first = SquareRect(Pick1Column, PickRow), second = SquareRect(Pick2Column, PickRow);
  return GridLayout{first.Left, first.Top, first.Width(), first.Height(), second.Left - first.Right, 0, 2};
}();

inline constexpr Rect IntroTextBox{105, 103, 439, 155};
// Where the first line of a block stands, over the board and in the text window; lines follow
// one pitch below each other.
inline constexpr Point BoxTextAt{IntroTextBox.Left + 20, IntroTextBox.Top + 10};
inline constexpr Point SpeechTextAt{200, TextWindow.Top + 20};
inline constexpr int IntroLinePitch = 20;

// The face shown by the introduction for a character ("メイド顔"); empty for one without a face.
std::string FaceName(int character);

// The introduction's three text blocks, each a pair of texts: one in the box over the board, one
// beside the face. The number is the one in the blocks' labels ("*sel_1", "*sel_m1", ...).
enum class IntroBlock : int32_t { BeforePick = 1, AfterPick = 2, BeforeMatch = 3 };
inline constexpr IntroBlock IntroBlocks[] = {IntroBlock::BeforePick, IntroBlock::AfterPick, IntroBlock::BeforeMatch};

// What a block shows for a FirstTurn (the block after the pick has one text per first mover): the
// label of its text over the board, the label of its speech, and the face beside the speech.
std::string BoardBlockLabel(IntroBlock block, int firstTurn);
std::string SpeechBlockLabel(IntroBlock block, int firstTurn);
std::string SpeechFaceName(IntroBlock block, int character);

class MatchIntro {
 public:
  MatchIntro(MatchVariables& match, const PlayState& play, MatchFlow& flow, MatchDrawing& drawing, Compositor& gfx,
             SoundCues& sound, PortraitAnimation& anim, Interpreter& story, const Script& script,
             const std::unique_ptr<StringList>& lines, KomaClock& koma, MatchEvents& events)
      : m_(match), play_(play), flow_(flow), draw_(drawing), gfx_(gfx), sound_(sound), anim_(anim), story_(story),
        script_(script), lines_(lines), koma_(koma), events_(events) {}

  // The screen's moments: composed on BackBuffer (with a new hidden pick), finished with the two
  // covered picks and the first lines; the press and release of hotspot `pressed`.
  void Compose();
  void Finish();
  void Press(int32_t pressed);
  void Release(int32_t pressed);
  // Koma_Timer's steps after the pick: the pick revealed, the last lines, the match.
  void Reveal();
  void ShowLastLines();
  void Leave();
  // The block's text in the box over the board.
  void IntroBoardText(IntroBlock block);
  // The face and the block's speech in the text window.
  void IntroSpeech(IntroBlock block);

 private:
  // The pick decides FirstTurn and starts Koma_Timer.
  void Decide(int32_t pick);
  // True for a pick pressed before the first move is decided.
  bool UndecidedPick(int32_t pressed) const;
  void ShowBlock(const std::string& label, Point at);
  [[noreturn]] void Refuse(std::string_view reason);
  MatchVariables& m_;
  const PlayState& play_;
  MatchFlow& flow_;
  MatchDrawing& draw_;
  Compositor& gfx_;
  SoundCues& sound_;
  PortraitAnimation& anim_;
  Interpreter& story_;
  const Script& script_;
  const std::unique_ptr<StringList>& lines_;
  KomaClock& koma_;
  MatchEvents& events_;
  bool stopped_ = false;  // a block was refused since the introduction was composed
};

}  // namespace tess
