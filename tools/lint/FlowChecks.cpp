// The story's flow: what the map of the story found where the game would stop, the labels the
// introduction of every match looks up, and the labels no way through the story reaches.
#include <set>
#include <string>

#include "lint/ScriptChecks.h"
#include "match/MatchIntro.h"
#include "platform/StringList.h"
#include "scenario/Script.h"

namespace tess {

namespace {

// Where the introduction first runs: the first match the story reaches (else the first line).
int32_t FirstMatchLine(const StoryMap& story) {
  for (const StoryCommand& command : story.Commands)
    if (command.Code == CmdMatch) return command.Line;
  return 0;
}

std::set<std::string> IntroLabels() {
  std::set<std::string> labels;
  for (const IntroBlock block : IntroBlocks)
    for (int firstTurn = 1; firstTurn <= 2; ++firstTurn) {
      labels.insert(BoardBlockLabel(block, firstTurn));
      labels.insert(SpeechBlockLabel(block, firstTurn));
    }
  return labels;
}

bool IsIntroLabel(const std::set<std::string>& labels, std::string_view line) {
  for (const std::string& label : labels)
    if (SameTextAscii(label, line)) return true;
  return false;
}

}  // namespace

void CheckFlow(const LintInput& in, LintReport& report) {
  const StringList& lines = in.Lines;
  for (const StoryFault& fault : in.Story.Faults) report.Consequence(fault.Line, fault.Message);

  const std::set<std::string> introLabels = IntroLabels();
  for (const std::string& label : introLabels)
    if (LineAfter(lines, label) == 0)
      report.Error(FirstMatchLine(in.Story), "no label \"" + label + "\": the introduction of every match shows it");

  std::set<int32_t> reached;
  for (const StoryScene& scene : in.Story.Scenes) reached.insert(scene.LabelLine);
  for (int32_t i = FirstLabelLine(lines); i < lines.Count(); ++i) {
    const std::string& line = lines.Get(i);
    if (!IsLabelLine(line) || reached.contains(i)) continue;
    if (const int32_t first = lines.IndexOf(line); first != i)
      report.Warning(i, "the label repeats line " + std::to_string(first + 1) + ": the game finds only the first");
    else if (!IsIntroLabel(introLabels, line))
      report.Warning(i, "the label is never reached from \"*op\"");
  }

  for (const int32_t hidden : in.Story.HiddenLines)
    report.Warning(hidden, "the line right after a scene label is stepped over, never shown");
}

}  // namespace tess
