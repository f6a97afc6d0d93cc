#pragma once
// The story read from the script without playing it: every scene and ending reached from "*op",
// with the play state a player arrives there with, every page and command met on the way, and the
// places where the game would stop (a label it looks up that is not there, a number line that is
// not a number, a jump round in a circle, a scene that runs past its end). Starting a game at a
// scene and checking a script both read the story this way, by the interpreter's own lookups and
// step rules.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "gfx/ArchiveTables.h"
#include "scenario/Labels.h"
#include "scenario/StoryStep.h"

namespace tess {

class StringList;

// The play state as the path through the story leaves it on arrival at a scene.
struct StoryState {
  int32_t SceneNumber = 0;
  int32_t Stage = 1;
  tess::LabelKind LabelKind = tess::LabelKind::Scene;
  tess::MatchResult MatchResult = tess::MatchResult::None;
  uint8_t Character = 1;
  bool CanContinue = false;                    // a match step has been passed
  std::array<bool, CgCount + 1> CgUnlocked{};  // by CgTable position 1..5
  friend bool operator==(const StoryState&, const StoryState&) = default;
};

struct StoryScene {
  std::string Label;  // as the game builds it
  int32_t LabelLine;  // index of the label's line
  StoryState State;   // by the first path found, the one through the fewest scenes
};

// Lines are indexes into the script (its first line is 0).
struct StoryPage {
  int32_t FirstLine;
  int32_t LineCount;  // 1..PageLines
  int X;              // where the lines are drawn: PlainPageX, or FacePageX beside a face
};

struct StoryCommand {
  int32_t Line;
  int32_t Code;   // the command code of the line (1..8, or any other value the name has)
  int32_t Stage;  // the Stage when it is met
};

struct StoryFault {
  int32_t Line;
  std::string Message;
};

struct StoryMap {
  std::vector<StoryScene> Scenes;      // in the order they are first reached
  std::vector<StoryPage> Pages;        // each page once
  std::vector<StoryCommand> Commands;  // each command line once per Stage it is met at
  std::vector<int32_t> HiddenLines;    // text right after a scene label: stepped over, never shown
  std::vector<StoryFault> Faults;

  // The first scene reached whose label equals `label`, letter case ignored; null when none.
  const StoryScene* Find(std::string_view label) const;
};

StoryMap MapStory(const StringList& lines);

// A line an author means as a label: it begins with "*". The game finds labels by whole-line
// search, so a scene that runs on meets its neighbour's label as text.
bool IsLabelLine(std::string_view line);

}  // namespace tess
