#include "scenario/Script.h"

#include "platform/IntText.h"
#include "platform/StringList.h"
#include "shell/XP_Form.h"

namespace tess {

bool IsAssignmentLine(std::string_view line) {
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
  for (int32_t p = 1; p <= CgCount; ++p)
    if (table[p].ScriptName == name) return p;
  return 0;
}

std::string Script::BuildLabel(int32_t n) const {
  const std::string number = std::to_string(n);
  switch (f.Play.LabelKind) {
    case 0:
      if (n == 0) return "*op";
      return Prefix() + number + (f.Match.MatchResult == 2 ? "_b" : "");
    case 1:
    case 2: return Prefix() + "com_" + number;
    case 3: return Prefix() + "change_1";
    case 4: return "*end_" + number;
    default: return {};
  }
}

int32_t Script::FindLabel(int32_t n) const { return LineAfter(BuildLabel(n)); }

int32_t Script::LineAfter(std::string_view label) const { return Lines().IndexOf(label) + 1; }

// Only the first line with a name defines it; a value that is not an integer counts as 0.
int32_t Script::NameValue(std::string_view name) const {
  for (const std::string& line : Lines().Lines()) {
    if (!IsAssignmentLine(line) || !SameTextAscii(AssignmentName(line), name)) continue;
    return ParseInt(AssignmentValue(line)).value_or(0);
  }
  return 0;
}

int32_t Script::CommandCode() const {
  const std::string& line = Lines().Get(f.Play.ScriptCursor);
  return IsAssignmentLine(line) ? NameValue(AssignmentName(line)) : 0;
}

int32_t Script::FindCg(std::string_view name) const { return tess::FindCg(f.CgEntries, name); }

const StringList& Script::Lines() const { return *f.ScriptLines; }

// A Character without a story has no prefix; the choice screen never lets one be chosen.
std::string Script::Prefix() const {
  const int32_t character = f.Play.Character;
  return character < int32_t{LabelPrefix.size()} ? std::string(LabelPrefix[character]) : std::string();
}

}  // namespace tess
