#pragma once
// The script's lookups: labels built from the play state and found by line search, names and
// their integer values (through the list's index of names), command codes and CG names.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "gfx/ArchiveTables.h"
#include "scenario/Labels.h"
#include "scenario/PlayState.h"

namespace tess {

class StringList;

enum ScriptCommand : int32_t {
  CmdBackground = 1,
  CmdCg = 2,
  CmdMatch = 3,
  CmdEndNotice = 4,
  CmdFace = 5,
  CmdPortrait = 6,
  CmdChoice = 7,
  CmdJump = 8,
};

inline constexpr std::string_view PageBreakLine = "＜";
inline constexpr std::string_view BlockEndLine = "END";

// The start of every scene label of a character, indexed by Character from 0.
inline constexpr std::array<std::string_view, 2> LabelPrefix = {"*maid_", "*maid_"};

// True for a Character the game has a story and pictures for: a label prefix, and an opponent
// number (1-based) whose portraits the archive holds. With the shipped tables that is 1 alone.
constexpr bool HasStory(int32_t character) { return character >= 1 && character < int32_t{LabelPrefix.size()}; }

// True when the line's first "=" stands at the second character or later.
bool IsAssignmentLine(std::string_view line);
// The text before / after the first "=" (both empty for a line without one).
std::string_view AssignmentName(std::string_view line);
std::string_view AssignmentValue(std::string_view line);

// The first position 1..5 of table whose ScriptName equals name exactly; 0 if none.
int32_t FindCg(const std::array<CgEntry, CgCount + 1>& table, std::string_view name);

// The lookups of the Script class over any list of lines and play state, for the tools that read
// a script without playing it (the scene map, the checker). Script's members call these.
std::string BuildLabel(int32_t n, LabelKind labelKind, MatchResult matchResult, int32_t character);
// Index of the first line equal to label (ASCII case ignored) + 1; 0 when absent.
int32_t LineAfter(const StringList& lines, std::string_view label);
// Index of the line that defines name (its first assignment line, case ignored); -1 when none.
int32_t FindDefinition(const StringList& lines, std::string_view name);
int32_t NameValue(const StringList& lines, std::string_view name);
// The command code of line `index`: 0 for a text line, else the value of its name.
int32_t CommandCode(const StringList& lines, int32_t index);

class Script {
 public:
  // The lookups over the game's script lines, for its play state; a label after a match also
  // depends on the match's result (see BuildLabel), and a CG name on the CG table.
  Script(const std::unique_ptr<StringList>& lines, const PlayState& play, const MatchResult& matchResult,
         const std::array<CgEntry, CgCount + 1>& cgEntries)
      : lines_(lines), play_(play), matchResult_(matchResult), cgEntries_(cgEntries) {}

  std::string BuildLabel(int32_t n) const;
  int32_t FindLabel(int32_t n) const;
  int32_t NameValue(std::string_view name) const;
  int32_t CommandCode() const;
  // Index of the first line equal to label (ASCII case ignored) + 1; 0 when absent.
  int32_t LineAfter(std::string_view label) const;
  // The game's CG table searched for a script's CG name.
  int32_t FindCg(std::string_view name) const;

 private:
  const StringList& Lines() const;
  const std::unique_ptr<StringList>& lines_;
  const PlayState& play_;
  const MatchResult& matchResult_;
  const std::array<CgEntry, CgCount + 1>& cgEntries_;
};

}  // namespace tess
