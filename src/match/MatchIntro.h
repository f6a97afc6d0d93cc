#pragma once
// The match introduction: the player picks one of two squares to decide who moves first.
#include <cstdint>
#include <string>

#include "platform/Rect.h"
#include "shell/Hotspots.h"

namespace tess {

class TXP_Form;

inline constexpr Rect IntroTextBox{105, 103, 439, 155};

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

class MatchIntro {
 public:
  explicit MatchIntro(TXP_Form& form) : f(form) {}

  void MatchIntroStep(IntroMode mode);
  // Block n in the box over the board.
  void IntroBoardText(int n);
  // The face and block n (1..3) in the text window; any other n only stops the animation.
  void IntroSpeech(int n);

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
