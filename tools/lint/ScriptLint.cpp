#include "lint/ScriptLint.h"

#include "lint/ScriptChecks.h"
#include "platform/StringList.h"

namespace tess {

int32_t FirstLabelLine(const StringList& lines) {
  for (int32_t i = 0; i < lines.Count(); ++i)
    if (IsLabelLine(lines.Get(i))) return i;
  return lines.Count();
}

// Structure first: a fault the story map finds on a line already reported is its consequence.
LintReport LintScript(const StringList& lines, const TextMeasure& measure) {
  const StoryMap story = MapStory(lines);
  const LintInput in{lines, story, measure};
  LintReport report;
  CheckStructure(in, report);
  CheckFlow(in, report);
  CheckPageFit(in, report);
  CheckContent(in, report);
  return report;
}

}  // namespace tess
