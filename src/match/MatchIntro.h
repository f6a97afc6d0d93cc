#pragma once
// The match introduction: the player picks one of two squares to decide who moves first.
#include <cstdint>
#include <string>

#include "platform/Rect.h"

namespace tess {

class TXP_Form;

inline constexpr Rect IntroTextBox{105, 103, 439, 155};

// The face shown by the introduction for a character ("メイド顔"); empty for one without a face.
std::string FaceName(int character);

class MatchIntro {
 public:
  explicit MatchIntro(TXP_Form& form) : f(form) {}

  void MatchIntroStep(int mode);
  void IntroBoardText(int n);
  void IntroSpeech(int n);

 private:
  TXP_Form& f;
};

}  // namespace tess
