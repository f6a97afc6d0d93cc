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

class MatchIntro {
 public:
  explicit MatchIntro(TXP_Form& form) : f(form) {}

  // 0 compose, 1 after the wipe, 2 press, 3 release, 4 decide, 5..7 the timed steps.
  void MatchIntroStep(int mode);
  // Block n in the box over the board.
  void IntroBoardText(int n);
  // The face and block n (1..3) in the text window; any other n only stops the animation.
  void IntroSpeech(int n);

 private:
  void Reveal();
  void ShowBlock(const std::string& label, Point at);
  TXP_Form& f;
};

}  // namespace tess
