#pragma once
// The choice: up to three options drawn over the story's text window, one of which the player
// presses to choose the scene that follows. The choice screen (shell/screens/Choice) says when.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "scenario/PlayState.h"
#include "scenario/StoryStep.h"

namespace tess {

class Compositor;
class Interpreter;
class SoundCues;
class StringList;
class Timer;

class Choice {
 public:
  static constexpr int OptionCount = ChoiceOptions;
  // Options 1..3 that the block offers (entry 0 unused).
  using LiveOptions = std::array<bool, OptionCount + 1>;

  Choice(PlayState& play, const std::unique_ptr<StringList>& lines, Compositor& gfx, SoundCues& sound,
         Timer& textTimer, const Interpreter& story)
      : play_(play), lines_(lines), gfx_(gfx), sound_(sound), textTimer_(textTimer), story_(story) {}

  // Draws the block's options over the page; gives the options that can be pressed.
  LiveOptions Open();
  // The press of PressedButton, which is set back to 0 when it is no live option.
  void Press(const LiveOptions& live);
  // The option pressed is taken: the next scene is set. False when no option was pressed.
  bool Release();

 private:
  // Line ScriptCursor + offset of the open choice block.
  const std::string& BlockLine(int offset) const;
  const std::string& OptionText(int option) const;
  void DrawOption(int option, const std::string& text);
  PlayState& play_;
  const std::unique_ptr<StringList>& lines_;
  Compositor& gfx_;
  SoundCues& sound_;
  Timer& textTimer_;
  const Interpreter& story_;
};

}  // namespace tess
