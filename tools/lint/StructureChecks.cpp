// The script read line by line as its format says, whether or not the story reaches the line:
// the header's definitions, every command line with the value it names and the lines it reads
// after it, the choice blocks and the introduction's blocks.
#include <optional>
#include <string>

#include "gfx/ArchiveTables.h"
#include "lint/ScriptChecks.h"
#include "platform/IntText.h"
#include "platform/StringList.h"
#include "scenario/Script.h"
#include "scenario/StoryPictures.h"
#include "scenario/StoryStep.h"

namespace tess {

namespace {

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Walks the script with one cursor: each handler for a command or block checks the lines that
// belong to it and returns the index where reading goes on, so a number line or an option is not
// read again as a line of its own.
class StructurePass {
 public:
  StructurePass(const StringList& lines, LintReport& report) : lines_(lines), report_(report) {}

  void Run() {
    const int32_t firstLabel = FirstLabelLine(lines_);
    // Without a label the header is the whole script: every line is read as a possible definition
    // and the second loop does not run.
    for (int32_t i = 0; i < firstLabel; ++i) Definition(i);
    // Every return of Line lies beyond i, which is what ends this loop. It may also lie beyond the
    // last line, when a command there lacks its number line.
    for (int32_t i = firstLabel; i < lines_.Count();) i = Line(i);
  }

 private:
  void Definition(int32_t i) {
    const std::string& line = lines_.Get(i);
    if (!IsAssignmentLine(line)) return;
    const std::string_view name = AssignmentName(line);
    if (const int32_t first = FindDefinition(lines_, name); first != i) {
      report_.Warning(i, "a second definition of " + Quoted(name) + ": the game keeps the one on line " +
                             std::to_string(first + 1));
      // The value of a repeated definition goes unchecked, as the game does not use it.
      return;
    }
    if (!ParseInt(AssignmentValue(line)))
      report_.Error(i, "the value of " + Quoted(name) + " is not a number: the game reads it as 0");
  }

  // The line at i; returns the next line that is not part of it.
  int32_t Line(int32_t i) {
    const std::string& line = lines_.Get(i);
    // Has to come before the label test below, which steps over one line only and would leave the
    // block's text to be read as commands.
    if (line.starts_with("*sel_")) return IntroBlock(i);
    if (IsLabelLine(line) || !IsAssignmentLine(line)) return i + 1;
    const std::string_view name = AssignmentName(line);
    // A name first met here with a number is a definition out of place; with anything else, a
    // command that was never declared.
    if (FindDefinition(lines_, name) == i && ParseInt(AssignmentValue(line))) {
      report_.Error(i, Quoted(name) + " is defined below the first label: the game takes a definition there for a "
                                      "command or for text");
      return i + 1;
    }
    // 0 means no command here, so a line that gets as far as the switch has a nonzero code.
    const int32_t code = NameValue(lines_, name);
    if (code == 0) {
      report_.Error(i, Quoted(name) + " is not a declared command: the line is shown as text");
      return i + 1;
    }
    const std::string_view arg = AssignmentValue(line);
    switch (code) {
      case CmdBackground:
        // KeepBackground passes before the range is tested, whatever its value. Backgrounds count
        // from 0, so the last is the count less one, while faces and portraits count from 1.
        if (const auto value = NamedValue(i, "background", arg); value && *value != KeepBackground)
          OutOfRange(i, "background", arg, *value, 0, StoryBackgroundCount - 1);
        return i + 1;
      case CmdCg:
        // A CG is looked up by name in the archive's table, so unlike a face or portrait it needs
        // no definition in the script.
        if (FindCg(CgTable, arg) == 0) report_.Error(i, "no CG is named " + Quoted(arg));
        return i + 1;
      case CmdFace: InRange(i, "face", arg, 1, FaceCount); return i + 1;
      case CmdPortrait: InRange(i, "portrait", arg, 1, PortraitCount); return i + 1;
      case CmdMatch: NumberLine(i + 1, "the match", true); return i + 2;
      case CmdEndNotice: NumberLine(i + 1, "the end notice", false); return i + 2;
      case CmdJump: NumberLine(i + 1, "the jump", false); return i + 2;
      case CmdChoice: return ChoiceBlock(i);
      default:
        report_.Error(i, Quoted(name) + " has the value " + std::to_string(code) +
                             ", which is no command: the game passes over the line");
        return i + 1;
    }
  }

  // The value of a name a command takes; nothing (and an error) when it has none.
  std::optional<int32_t> NamedValue(int32_t i, const std::string& what, std::string_view name) {
    const int32_t definition = FindDefinition(lines_, name);
    if (definition < 0) {
      report_.Error(i, what + " " + Quoted(name) + " is not defined");
      // Returning nothing makes the callers skip the range test, so an undefined name gives one
      // error and not two.
      return std::nullopt;
    }
    const auto value = ParseInt(AssignmentValue(lines_.Get(definition)));
    if (!value) report_.Consequence(i, "the value of " + what + " " + Quoted(name) + " is not a number");
    return value;
  }

  void InRange(int32_t i, const std::string& what, std::string_view name, int32_t least, int32_t most) {
    if (const auto value = NamedValue(i, what, name)) OutOfRange(i, what, name, *value, least, most);
  }

  void OutOfRange(int32_t i, const std::string& what, std::string_view name, int32_t value, int32_t least,
                  int32_t most) {
    // Both ends belong to the range: with 1 to 4, the values 1 and 4 pass while 0 and 5 are
    // reported.
    if (value < least || value > most)
      report_.Error(i, what + " " + Quoted(name) + " has the value " + std::to_string(value) + "; the archive has " +
                           what + "s " + std::to_string(least) + " to " + std::to_string(most));
  }

  void NumberLine(int32_t j, const std::string& what, bool mayBeEmpty) {
    if (j >= lines_.Count()) {
      // Line j does not exist, so the error goes to the last line there is.
      report_.Error(lines_.Count() - 1, "the script ends before the number line of " + what);
      return;
    }
    const std::string& line = lines_.Get(j);
    if (line.empty() && mayBeEmpty) return;
    if (!ParseInt(line)) report_.Error(j, "the number line of " + what + " " + Quoted(line) + " is not a number");
  }

  // Three option lines, then the numbers of options 1 and 2 and the Character of option 3.
  int32_t ChoiceBlock(int32_t i) {
    const int32_t block = i + 1;
    if (block + ChoiceBlockLines > lines_.Count()) {
      report_.Error(i, "the script ends inside the choice block: it needs three option lines and three number lines");
      return lines_.Count();
    }
    for (int32_t j = block; j < block + ChoiceBlockLines; ++j) {
      const std::string& line = lines_.Get(j);
      const char* cut = line == PageBreakLine          ? "a page break"
                        : IsLabelLine(line)            ? "a label"
                        : CommandCode(lines_, j) != 0 ? "a command"
                                                       : nullptr;
      if (!cut) continue;
      report_.Error(j, std::string(cut) + " cuts the choice block: it needs three option lines and three number lines");
      // Reading goes on at the cutting line itself, so a label or command there still gets its own
      // checks.
      return j;
    }
    bool anyOption = false;
    for (int32_t option = 1; option <= ChoiceOptions; ++option) {
      // An empty option line means the option is absent, and its number line is then left
      // unchecked.
      if (lines_.Get(OptionTextLine(block, option)).empty()) continue;
      anyOption = true;
      NumberLine(OptionNumberLine(block, option), "option " + std::to_string(option), false);
    }
    if (!anyOption) report_.Error(i, "the choice has no option: no click leaves it");
    return block + ChoiceBlockLines;
  }

  // A label, lines, and "END"; the line after the label is shown even when it is "END".
  int32_t IntroBlock(int32_t i) {
    if (i + 1 < lines_.Count() && lines_.Get(i + 1) == BlockEndLine)
      report_.Warning(i + 1, "the block's first line \"END\" is shown as text: the block runs on to the next \"END\"");
    for (int32_t j = i + 2; j < lines_.Count(); ++j) {
      const std::string& line = lines_.Get(j);
      if (line == BlockEndLine) return j + 1;
      if (IsLabelLine(line)) {
        report_.Error(i, "the block has no \"END\" before the label on line " + std::to_string(j + 1));
        // Returns the label's own line, not the one after it, since it may open another
        // introduction block.
        return j;
      }
    }
    report_.Error(i, "the block has no \"END\" line");
    return lines_.Count();
  }

  const StringList& lines_;
  LintReport& report_;
};

}  // namespace

void CheckStructure(const LintInput& in, LintReport& report) { StructurePass(in.Lines, report).Run(); }

}  // namespace tess
