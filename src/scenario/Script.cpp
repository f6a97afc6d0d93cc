/*
 * Splits script lines at their first "=", builds label strings and finds labels and names in the
 * line list. The free functions take lines and state as arguments; the Script members pass in the
 * current ones, so an answer follows the play state at the moment of the call. Zero means no
 * label, no CG or no command.
 */
#include "scenario/Script.h"

#include "platform/IntText.h"
#include "platform/StringList.h"

namespace tess {

bool IsAssignmentLine(std::string_view line) {
  // A line that begins with "=" has no name, so CommandCode takes it for text.
  const size_t equals = line.find('=');
  return equals != std::string_view::npos && equals > 0;
}

std::string_view AssignmentName(std::string_view line) {
  const size_t equals = line.find('=');
  return equals == std::string_view::npos ? std::string_view() : line.substr(0, equals);
}

std::string_view AssignmentValue(std::string_view line) {
  const size_t equals = line.find('=');
  return equals == std::string_view::npos ? std::string_view() : line.substr(equals + 1);
}

int32_t FindCg(const std::array<CgEntry, CgCount + 1>& table, std::string_view name) {
  // Entry 0 is skipped, which leaves 0 free to mean not found.
  for (int32_t p = 1; p <= CgCount; ++p)
    if (table[p].ScriptName == name) return p;
  return 0;
}

// A Character without a story has no prefix; the choice screen never lets one be chosen.
std::string BuildLabel(int32_t n, LabelKind labelKind, MatchResult matchResult, int32_t character) {
  const std::string prefix =
      character >= 0 && character < int32_t{LabelPrefix.size()} ? std::string(LabelPrefix[character]) : std::string();
  const std::string number = std::to_string(n);
  switch (labelKind) {
    case LabelKind::Scene:
      if (n == 0) return "*op";
      // Scene 12 for Character 1 after a narrow win gives "*maid_12_b".
      return prefix + number + (matchResult == MatchResult::WonNarrowly ? "_b" : "");
    case LabelKind::FirstOption:
    case LabelKind::SecondOption: return prefix + "com_" + number;
    case LabelKind::CharacterChange: return prefix + "change_1";
    case LabelKind::Ending: return "*end_" + number;
  }
  return {};
}

int32_t LineAfter(const StringList& lines, std::string_view label) { return lines.IndexOf(label) + 1; }

int32_t FindDefinition(const StringList& lines, std::string_view name) { return lines.IndexOfName(name); }

// Only the first line with a name defines it; a value that is not an integer counts as 0.
int32_t NameValue(const StringList& lines, std::string_view name) {
  const int32_t definition = FindDefinition(lines, name);
  return definition < 0 ? 0 : ParseInt(AssignmentValue(lines.Get(definition))).value_or(0);
}

int32_t CommandCode(const StringList& lines, int32_t index) {
  const std::string& line = lines.Get(index);
  // The code comes from the name's first definition: after "a=5", a later "a=x" has code 5.
  return IsAssignmentLine(line) ? NameValue(lines, AssignmentName(line)) : 0;
}

std::string Script::BuildLabel(int32_t n) const {
  return tess::BuildLabel(n, play_.LabelKind, matchResult_, play_.Character);
}

// LabelKind must be set before this call, as Jump does, because it decides the label searched for.
int32_t Script::FindLabel(int32_t n) const { return LineAfter(BuildLabel(n)); }

int32_t Script::LineAfter(std::string_view label) const { return tess::LineAfter(Lines(), label); }

int32_t Script::NameValue(std::string_view name) const { return tess::NameValue(Lines(), name); }

int32_t Script::CommandCode() const { return tess::CommandCode(Lines(), play_.ScriptCursor); }

int32_t Script::FindCg(std::string_view name) const { return tess::FindCg(cgEntries_, name); }

const StringList& Script::Lines() const { return *lines_; }

}  // namespace tess
