#pragma once
// The match introduction: the player picks one of two squares to decide who moves first.
#include <cstdint>
#include <string>

#include "platform/Rect.h"
#include "scenario/Interpreter.h"
#include "shell/Hotspots.h"

namespace tess {

class TXP_Form;

// The two squares of the board the player picks from.
inline constexpr int PickRow = 4;
inline constexpr int Pick1Column = 3, Pick2Column = 6;

inline constexpr Rect IntroTextBox{105, 103, 439, 155};
// Where the first line of a block stands, over the board and in the text window; lines follow
// one pitch below each other.
inline constexpr Point BoxTextAt{IntroTextBox.Left + 20, IntroTextBox.Top + 10};
inline constexpr Point SpeechTextAt{200, TextWindow.Top + 20};
inline constexpr int IntroLinePitch = 20;

// The face shown by the introduction for a character ("メイド顔"); empty for one without a face.
std::string FaceName(int character);

enum class IntroMode : int32_t {
  Compose = 0,
  Finish = 1,
  Press = 2,
  Release = 3,
  Decide = 4,     // the pick decides FirstTurn and starts Koma_Timer
  Reveal = 5,     // Koma_Timer's steps from here on
  LastLines = 6,
  Leave = 7,      // on to the Match screen
};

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
  explicit MatchIntro(TXP_Form& form) : f(form) {}

  void MatchIntroStep(IntroMode mode);
  // The block's text in the box over the board.
  void IntroBoardText(IntroBlock block);
  // The face and the block's speech in the text window.
  void IntroSpeech(IntroBlock block);

 private:
  void Compose();
  void Finish();
  void Decide();
  void Reveal();
  void ShowLastLines();
  void Leave();
  void ShowBlock(const std::string& label, Point at);
  TXP_Form& f;
};

}  // namespace tess
