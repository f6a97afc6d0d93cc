// PENDING: placeholder bodies so the tree links while this unit is written. Replace the whole file.
#include "scenario/Script.h"
#include "platform/StringList.h"

namespace tess {

std::string Script::BuildLabel(int32_t) const { return {}; }
int32_t Script::FindLabel(int32_t) const { return 0; }
int32_t Script::NameValue(std::string_view) const { return 0; }
int32_t Script::CommandCode() const { return 0; }
int32_t Script::LineAfter(std::string_view) const { return 0; }
const StringList& Script::Lines() const { static StringList none; return none; }
bool IsAssignmentLine(std::string_view) { return false; }
std::string_view AssignmentName(std::string_view) { return {}; }
std::string_view AssignmentValue(std::string_view) { return {}; }
int32_t FindCg(std::string_view) { return 0; }

}  // namespace tess
