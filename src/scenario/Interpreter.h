#pragma once
// The story screen: the command interpreter, the paging of text, faces, portraits and the
// blinking prompt.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Rect.h"

namespace tess {

class TXP_Form;

inline constexpr Rect TextWindow{0, 500, 800, 600};
inline constexpr Rect FacePanel{0, 380, 200, 600};
inline constexpr Rect PromptCell{770, 570, 785, 590};
inline constexpr std::string_view PromptGlyph = "▼";

class Interpreter {
 public:
  explicit Interpreter(TXP_Form& form) : f(form) {}

  int32_t IntroFaceShown = 0;

  // 0: the scene start; otherwise the command at ScriptCursor, whose code the caller looked up.
  void RunScript(int32_t code);
  // The next page of text (from x = 100, or 200 beside a face), or the command that comes next.
  void ShowTextPage(int32_t indent);
  void ClearTextWindow();
  // Mode 0: the story's face and the next page beside it; mode 1: the introduction's face.
  void ShowFace(int32_t mode, std::string_view name);
  void ShowPortrait(std::string_view name);
  // 0 start, 1 draw, 2 advance the blink phase.
  void PromptBlink(int32_t mode);
  void Text_TimerTimer();

 private:
  void ShowBackground(std::string_view name);
  void ShowCgStep(std::string_view name);
  void StartMatch();
  void ShowEndNotice();
  void Jump();
  const std::string& Line(int32_t index) const;
  bool NextTransitionSkipsComposing() const;
  TXP_Form& f;
  std::vector<int32_t> endingsFollowed_;  // the endings of the jumps being followed right now
};

}  // namespace tess
