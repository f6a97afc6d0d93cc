#pragma once
// The story screen: the command interpreter, the paging of text, faces, portraits and the
// blinking prompt.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gfx/PictureCatalogue.h"
#include "gfx/Surfaces.h"
#include "platform/Rect.h"
#include "scenario/PlayState.h"
#include "scenario/StoryEvents.h"
#include "scenario/StoryStep.h"

namespace tess {

class Archive;
class CgPresentation;
class Compositor;
class Script;
class StringList;
class Timer;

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
  Interpreter(const Script& script, const std::unique_ptr<StringList>& lines, Archive& files, Compositor& gfx,
              const Surfaces& surfaces, Timer& textTimer, const CgPresentation& cg, StoryEvents& events)
      : script_(script), lines_(lines), files_(files), gfx_(gfx), surfaces_(surfaces), textTimer_(textTimer),
        cg_(cg), events_(events) {}

  // Where the story stands, which the interpreter keeps: the scene, the line, the label to come.
  PlayState& Position() { return play_; }

  int32_t IntroFaceShown = 0;
  // A story face stands beside the page on screen (it fills the text window's left end).
  bool FaceBesidePage() const { return faceBesidePage_; }
  // The prompt's blink phase: 0 when the prompt starts, then 1, 0, 1, ... (0 up, 1 dropped).
  int PromptPhase() const { return promptPhase_; }

  // The scene start, or the command at ScriptCursor, whose code the caller looked up.
  void RunScript(int32_t code);
  // The next page of text, or the command that comes next.
  void ShowTextPage(PageIndent indent);
  void ClearTextWindow();
  void ShowFace(FaceUse use, std::string_view name);
  void ShowPortrait(std::string_view name);
  void PromptBlink(PromptStep step);
  void Text_TimerTimer();

  // Refuses the step the script asks for: the story stops where it is (a click shows nothing
  // more; 戻る leads to the title, and the next scene start runs again) and the error says why.
  [[noreturn]] void Refuse(std::string_view reason);
  // Line `index` of the script; a script that ends before it is refused.
  const std::string& Line(int32_t index);
  // The integer on line `index`; a line that holds none is refused.
  int32_t NumberLine(int32_t index);
  // The command on the cursor's line (0 for text); a script that ends before it is refused.
  int32_t CommandAtCursor();

 private:
  void ShowBackground(std::string_view name);
  void ShowCgStep(std::string_view name);
  void StartMatch();
  void ShowEndNotice();
  // Each of these does one step of the story and gives the code of the command that follows at
  // once, if one does: the callers follow them in a loop, so a script of any length runs on a
  // stack of bounded depth. `faces` gathers the story faces to draw once their page is up.
  std::optional<int32_t> RunCommand(int32_t code, std::vector<std::string>& faces);
  std::optional<int32_t> Jump();
  std::optional<int32_t> PageOrCommand(PageIndent indent);
  std::optional<int32_t> BeginStoryFace(std::string_view name, std::vector<std::string>& faces);
  void Follow(std::optional<int32_t> next, std::vector<std::string>& faces);
  void RevealFacePanel();
  void DrawStoryFaces(const std::vector<std::string>& faces);
  void DrawFace(FaceUse use, std::string_view name);
  PlayState play_;
  const Script& script_;
  const std::unique_ptr<StringList>& lines_;
  Archive& files_;
  Compositor& gfx_;
  const Surfaces& surfaces_;
  Timer& textTimer_;
  const CgPresentation& cg_;
  StoryEvents& events_;
  EndingsSincePage endingsSincePage_;  // the endings jumped to since the last page, notice or scene start
  bool faceBesidePage_ = false;
  int promptPhase_ = 0;
  bool stopped_ = false;  // a step was refused since the scene start
};

}  // namespace tess
