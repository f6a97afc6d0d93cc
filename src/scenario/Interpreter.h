#pragma once
// The story screen: the command interpreter, the paging of text, faces, portraits and the
// blinking prompt.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Rect.h"

namespace tess {

class TXP_Form;

inline constexpr Rect TextWindow{0, 500, 800, 600};
inline constexpr Rect FacePanel{0, 380, 200, 600};
inline constexpr Rect PromptCell{770, 570, 785, 590};

class Interpreter {
 public:
  explicit Interpreter(TXP_Form& form) : f(form) {}

  int32_t IntroFaceShown = 0;

  void RunScript(int32_t code);
  void ShowTextPage(int32_t indent);
  void ClearTextWindow();
  void ShowFace(int32_t mode, std::string_view name);
  void ShowPortrait(std::string_view name);
  void PromptBlink(int32_t mode);
  void Text_TimerTimer();

 private:
  TXP_Form& f;
};

}  // namespace tess
