// Whether every line fits where the game draws it, measured in the game's own text style: pages
// in the text window from x = 100 (200 beside a face), choice options in their rows, the
// introduction's blocks in the box over the board and beside the face. Every line must also be
// one code page 932 can hold, as the archive stores the script in it.
#include <set>
#include <string>

#include "lint/ScriptChecks.h"
#include "match/MatchIntro.h"
#include "platform/Cp932.h"
#include "platform/Errors.h"
#include "platform/StringList.h"
#include "scenario/Interpreter.h"
#include "scenario/Script.h"
#include "gfx/ScreenLayout.h"
#include "scenario/StoryStep.h"

namespace tess {

namespace {

class PageFitPass {
 public:
  PageFitPass(const LintInput& in, LintReport& report) : in_(in), lines_(in.Lines), report_(report) {}

  void Run() {
    for (int32_t i = 0; i < lines_.Count(); ++i) Encoding(i);
    for (const StoryPage& page : in_.Story.Pages) Page(page);
    for (const StoryCommand& command : in_.Story.Commands)
      if (command.Code == CmdChoice) Options(command.Line + 1);
    for (const IntroBlock block : IntroBlocks)
      for (int firstTurn = 1; firstTurn <= 2; ++firstTurn) {
        Block(BoardBlockLabel(block, firstTurn), BoxTextAt, IntroTextBox, "the box over the board");
        Block(SpeechBlockLabel(block, firstTurn), SpeechTextAt, TextWindow, "the text window");
      }
  }

 private:
  void Encoding(int32_t i) {
    const std::string& line = lines_.Get(i);
    try {
      if (const std::string readBack = Cp932ToUtf8(Utf8ToCp932(line)); readBack != line)
        report_.Warning(i, "code page 932 stores the line so that the game reads \"" + readBack + "\"");
    } catch (const ConvertError& e) {
      report_.Error(i, e.what());
    }
  }

  void Page(const StoryPage& page) {
    const std::string& first = lines_.Get(page.FirstLine);
    if (first == PageBreakLine) report_.Error(page.FirstLine, "a page break at the start of a page is shown as text");
    for (int32_t k = 0; k < page.LineCount; ++k)
      Shown(page.FirstLine + k, page.X, TextWindow.Right, "the text window");
    const int32_t after = page.FirstLine + page.LineCount;
    if (page.LineCount == PageLines && after < lines_.Count() && !IsAssignmentLine(lines_.Get(after)) &&
        lines_.Get(after) != PageBreakLine && !IsLabelLine(lines_.Get(after)))
      report_.Error(after, "a fourth line without a page break: the page shows three lines and this one starts the next");
  }

  void Options(int32_t first) {
    for (int32_t option = 0; option < ChoiceGrid.Count && first + option < lines_.Count(); ++option)
      Shown(first + option, ChoiceGrid.X, ChoiceGrid.X + ChoiceGrid.Width, "the part of the option's row a click takes");
  }

  // An introduction block drawn from `at` down, which must stay inside `box`.
  void Block(const std::string& label, Point at, const Rect& box, const std::string& where) {
    const int32_t first = LineAfter(lines_, label);
    if (first == 0) return;
    for (int32_t k = 0; first + k < lines_.Count(); ++k) {
      const int32_t i = first + k;
      const std::string& line = lines_.Get(i);
      if (k > 0 && (line == BlockEndLine || IsLabelLine(line))) return;
      Shown(i, at.X, box.Right, where);
      const int bottom = at.Y + IntroLinePitch * k + in_.Measure.LineHeight;
      if (bottom > box.Bottom)
        report_.Error(i, "line " + std::to_string(k + 1) + " of the block reaches y = " + std::to_string(bottom) +
                             ", below " + where + " (its bottom is " + std::to_string(box.Bottom) + ")");
    }
  }

  // A line the game draws from x, which must end by `right`.
  void Shown(int32_t i, int x, int right, const std::string& where) {
    const std::string& line = lines_.Get(i);
    if (line.find('=') != std::string::npos && equalsReported_.insert(i).second)
      report_.Consequence(i, "a text line holds \"=\": the game takes a line with \"=\" after its first character "
                             "for a command and ends the page before it");
    const int end = x + in_.Measure.Width(line);
    if (end > right && widthReported_.insert(i).second)
      report_.Error(i, "the line ends at x = " + std::to_string(end) + " drawn from x = " + std::to_string(x) +
                           ", past the right edge of " + where + " at " + std::to_string(right));
  }

  const LintInput& in_;
  const StringList& lines_;
  LintReport& report_;
  std::set<int32_t> equalsReported_, widthReported_;
};

}  // namespace

void CheckPageFit(const LintInput& in, LintReport& report) { PageFitPass(in, report).Run(); }

}  // namespace tess
