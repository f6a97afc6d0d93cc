/*
 * Works out how many lines a page takes and where reading resumes, and what an option leads to,
 * keeping no state between calls.
 */
#include "scenario/StoryStep.h"

#include <string_view>

#include "platform/StringList.h"
#include "scenario/Script.h"

namespace tess {

namespace {

constexpr int32_t ChangeOption = ChoiceOptions;  // the last option is the one that changes the Character

}  // namespace

std::optional<TextPage> ReadPage(const StringList& lines, int32_t first, const PageLineReached& reached) {
  int32_t k = 0;
  std::string_view next;
  do {
    if (!reached(first + k)) return std::nullopt;
    ++k;
    next = lines.Get(first + k);
  } while (k < PageLines && !IsAssignmentLine(next) && next != PageBreakLine);
  // A break is skipped even after a full page: three lines from 10 with the break at 13 give Next
  // 14, without it 13.
  return TextPage{k, first + (next == PageBreakLine ? k + 1 : k)};
}

OptionTarget TakeOption(int32_t option, int32_t number, int32_t sceneNumber, uint8_t character) {
  const LabelKind kind = OptionLabel(option);
  if (option != ChangeOption) return {number, kind, character};
  // Naming the current Character fails this test, so the scene number is kept.
  if (number != character && HasStory(number)) return {1, kind, static_cast<uint8_t>(number)};
  return {sceneNumber, kind, character};
}

}  // namespace tess
