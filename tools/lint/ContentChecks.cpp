// What the story shows on its ways from "*op": every face, portrait and CG the archive has, a
// match at each of the four stages, and the end notice at the end.
#include <set>
#include <string>

#include "gfx/ArchiveTables.h"
#include "lint/ScriptChecks.h"
#include "match/MatchIntro.h"
#include "platform/StringList.h"
#include "scenario/Script.h"
#include "scenario/StoryPictures.h"

namespace tess {

namespace {

constexpr int32_t StoryStages = 4;  // four matches won end the story

// A picture no way through the story shows belongs to no line: the warning stands at "*op".
void Unused(const StringList& lines, const std::set<int32_t>& used, int32_t count, const std::string& what,
            LintReport& report) {
  for (int32_t v = 1; v <= count; ++v)
    if (!used.contains(v)) report.Warning(FirstLabelLine(lines), what + " " + std::to_string(v) + " is never shown");
}

}  // namespace

void CheckContent(const LintInput& in, LintReport& report) {
  const StringList& lines = in.Lines;
  std::set<int32_t> faces, portraits, cgs;
  bool endNotice = false;
  bool match = false;
  for (const StoryCommand& command : in.Story.Commands) {
    const std::string_view arg = AssignmentValue(lines.Get(command.Line));
    switch (command.Code) {
      case CmdFace: faces.insert(NameValue(lines, arg)); break;
      case CmdPortrait: portraits.insert(NameValue(lines, arg)); break;
      case CmdCg: cgs.insert(FindCg(CgTable, arg)); break;
      case CmdMatch:
        match = true;
        if (command.Stage > StoryStages)
          report.Error(command.Line, "a match at stage " + std::to_string(command.Stage) + ": the story has " +
                                         std::to_string(StoryStages) + " stages");
        break;
      case CmdEndNotice:
        endNotice = true;
        if (command.Stage != StoryStages + 1)
          report.Error(command.Line, "the end notice comes after " + std::to_string(command.Stage - 1) +
                                         " won matches: the story has " + std::to_string(StoryStages) + " stages");
        break;
      default: break;
    }
  }
  // The introduction's faces are shown at every match, for the Character playing it.
  std::set<int32_t> characters;
  if (match)
    for (const StoryScene& scene : in.Story.Scenes) characters.insert(scene.State.Character);
  for (const int32_t character : characters)
    for (const IntroBlock block : IntroBlocks) {
      const std::string name = SpeechFaceName(block, character);
      const int32_t value = NameValue(lines, name);
      if (value < 1 || value > FaceCount)
        report.Error(FirstLabelLine(lines), "the introduction's face \"" + name + "\" needs a face number 1 to " +
                                                std::to_string(FaceCount) + " in the header");
      faces.insert(value);
    }

  Unused(lines, faces, FaceCount, "face", report);
  Unused(lines, portraits, PortraitCount, "portrait", report);
  Unused(lines, cgs, CgCount, "CG", report);
  if (!endNotice) report.Error(FirstLabelLine(lines), "no way through the story reaches the end notice");
}

}  // namespace tess
