#pragma once
// The choice: up to three options drawn over the story's text window, one of which the player
// presses to choose the scene that follows. The choice screen (shell/screens/Choice) says when.
#include <array>
#include <cstdint>
#include <string>

#include "scenario/PlayState.h"
#include "scenario/StoryStep.h"

namespace tess {

class Compositor;
class Interpreter;
class SoundCues;
class Timer;

class Choice {
 public:
  static constexpr int OptionCount = ChoiceOptions;
  // Options 1..3 that the block offers (entry 0 unused).
  using LiveOptions = std::array<bool, OptionCount + 1>;

  // The block's lines are read through the story, which refuses a block the script cuts short.
  Choice(PlayState& play, Compositor& gfx, SoundCues& sound, Timer& textTimer, Interpreter& story)
      : play_(play), gfx_(gfx), sound_(sound), textTimer_(textTimer), story_(story) {}

  // Draws the block's options over the page; gives the options that can be pressed.
  LiveOptions Open();
  // A press on hotspot `pressed`, which is set back to 0 when it is no live option.
  void Press(int32_t& pressed, const LiveOptions& live);
  // The option pressed is taken: the next scene is set. False when no option was pressed.
  bool Release(int32_t option);

 private:
  // Line ScriptCursor + offset of the open choice block.
  const std::string& BlockLine(int offset);
  const std::string& OptionText(int option);
  void DrawOption(int option, const std::string& text);
  PlayState& play_;
  Compositor& gfx_;
  SoundCues& sound_;
  Timer& textTimer_;
  Interpreter& story_;
};

}  // namespace tess
