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

// RunScript's code for the scene start, the one that is no command line.
inline constexpr int32_t SceneStart = 0;

enum class PageIndent : int32_t { Full = 0, BesideFace = 1 };  // text from x = 100 or 200
enum class FaceUse : int32_t {
  Story = 0,         // the story's face, with the next page beside it
  Introduction = 1,  // the introduction's face, beside a cleared text window
};
enum class PromptStep : int32_t { Start = 0, Draw = 1, Advance = 2 };

class Interpreter {
 public:
  explicit Interpreter(TXP_Form& form) : f(form) {}

  int32_t IntroFaceShown = 0;
  // A story face stands beside the page on screen (it fills the text window's left end).
  bool FaceBesidePage() const { return faceBesidePage_; }

  // The scene start, or the command at ScriptCursor, whose code the caller looked up.
  void RunScript(int32_t code);
  // The next page of text, or the command that comes next.
  void ShowTextPage(PageIndent indent);
  void ClearTextWindow();
  void ShowFace(FaceUse use, std::string_view name);
  void ShowPortrait(std::string_view name);
  void PromptBlink(PromptStep step);
  void Text_TimerTimer();

 private:
  void ShowBackground(std::string_view name);
  void ShowCgStep(std::string_view name);
  void StartMatch();
  void ShowEndNotice();
  void Jump();
  const std::string& Line(int32_t index) const;
  TXP_Form& f;
  std::vector<int32_t> endingsFollowed_;  // the endings of the jumps being followed right now
  bool faceBesidePage_ = false;
};

}  // namespace tess
