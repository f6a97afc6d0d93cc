// What the story shows on its ways from "*op": every face, portrait and CG the archive has, a
// match at each of the four stages, the end notice at the end, and faces whose mood agrees with
// the portrait standing beside them.
#include <array>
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

// The moods of the archive's pictures: which faces agree with each portrait (1 calm, 2 flustered,
// 3 triumphant). Faces: 1 smiling, 2 laughing, 3 surprised, 4 smug, 5 sulking, 6 shy.
constexpr std::array<std::array<bool, FaceCount + 1>, PortraitCount + 1> FaceFitsPortrait{{
    {},
    {false, true, false, true, false, false, false},
    {false, false, false, true, false, true, true},
    {false, false, true, false, true, false, false},
}};

constexpr bool Agree(int32_t portrait, int32_t face) {
  return portrait < 1 || portrait > PortraitCount || face < 1 || face > FaceCount || FaceFitsPortrait[portrait][face];
}

// A face line beside a portrait of another mood. The portrait on screen is the scene's last portrait
// line since its label or since the last background or CG that covered it; a face before any of
// these follows a portrait of the scene before, which depends on the way taken, and is not judged.
void CheckFacesBesidePortraits(const StringList& lines, LintReport& report) {
  constexpr int32_t Unknown = -1, NoPortrait = 0;
  int32_t portrait = Unknown;
  for (int32_t i = 0; i < lines.Count(); ++i) {
    const std::string_view line = lines.Get(i);
    if (IsLabelLine(line)) {
      portrait = Unknown;
      continue;
    }
    if (!IsAssignmentLine(line)) continue;
    const int32_t value = NameValue(lines, AssignmentValue(line));
    switch (CommandCode(lines, i)) {
      case CmdBackground:
        if (value != KeepBackground) portrait = NoPortrait;
        break;
      case CmdCg: portrait = NoPortrait; break;
      case CmdPortrait: portrait = value; break;
      case CmdFace:
        if (portrait > NoPortrait && !Agree(portrait, value))
          report.Warning(i, "face " + std::to_string(value) + " beside portrait " + std::to_string(portrait) +
                                ": their moods disagree");
        break;
      default: break;
    }
  }
}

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

  CheckFacesBesidePortraits(lines, report);
  Unused(lines, faces, FaceCount, "face", report);
  Unused(lines, portraits, PortraitCount, "portrait", report);
  Unused(lines, cgs, CgCount, "CG", report);
  if (!endNotice) report.Error(FirstLabelLine(lines), "no way through the story reaches the end notice");
}

}  // namespace tess
