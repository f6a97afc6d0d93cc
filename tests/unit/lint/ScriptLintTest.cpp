/*
 * Runs the script linter over a complete four-stage story and over small edits of it, and checks
 * the line and wording of what it reports. Edited applies a list of line replacements to a fresh
 * copy of the story, Problems lints the result with a fixed text measure and formats its findings,
 * and the tests compare those strings. Four tables feed one parameterized test, each row pairing
 * its edits with one problem they must cause. Line numbers in the edits refer to the unedited
 * story, those in the expected messages to the edited one.
 */
#include "lint/ScriptLint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "platform/StringList.h"
#include "support/FourStageScript.h"

namespace tess::test {
namespace {

// 16 pixels for a character outside ASCII, 8 for one inside, 16 pixels a line: the proportions
// of the game's 12-point face, and round numbers for the widths below.
TextMeasure FixedMeasure() {
  // The lambda captures nothing, so the measure stays usable after this function has returned.
  return {[](const std::string& text) {
            int width = 0;
            // Walks UTF-8 bytes, not characters: the continuation bytes 0x80 to 0xBF match neither
            // test and add nothing. "aあ" is the bytes 61 E3 81 82 and measures 8 + 16 = 24. The
            // byte must be unsigned, or on platforms with a signed char every byte above 0x7F
            // would be negative and count as ASCII.
            for (const unsigned char c : text) {
              if (c < 0x80) width += 8;
              if (c >= 0xC0) width += 16;  // the first byte of a character outside ASCII
            }
            return width;
          },
          16};
}

// Copies whole strings, so a multi-byte character is never split. A count of zero or less gives an
// empty string.
std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// Line `line` (counted from 1) replaced by the lines of `text` (separated by "\n").
struct Edit {
  // Must name an existing line, since Edited erases it without a range check.
  int line;
  // An empty text stands for one blank line, so an edit can empty a line or add lines but never
  // shortens the script.
  std::string text;
};

// The edits must be listed in ascending line order, each line at most once; the backward walk
// relies on that and does not sort.
StringList Edited(const std::vector<Edit>& edits) {
  // A copy, so one case's edits cannot leak into the next.
  std::vector<std::string> lines = FourStageScript;
  // From the last edit back, so the numbers of the earlier ones still hold.
  for (auto e = edits.rbegin(); e != edits.rend(); ++e) {
    std::vector<std::string> replacement;
    std::istringstream in(e->text);
    for (std::string part; std::getline(in, part);) replacement.push_back(part);
    // getline yields nothing for an empty string and drops the empty piece after a final line
    // break; this puts that piece back. Thus "a\n" becomes "a" and "", and "" becomes a single
    // blank line.
    if (e->text.empty() || e->text.back() == '\n') replacement.push_back("");
    lines.erase(lines.begin() + (e->line - 1));
    // The position is computed again because the erase invalidated iterators from that line
    // onward.
    lines.insert(lines.begin() + (e->line - 1), replacement.begin(), replacement.end());
  }
  StringList list;
  for (std::string& line : lines) list.Add(std::move(line));
  return list;
}

// Every problem as "LINE: error|warning: message", LINE counted from 1.
std::vector<std::string> Problems(const StringList& lines) {
  std::vector<std::string> out;
  // Naming the report keeps it alive for the whole loop. Calling Problems() on a temporary in the
  // loop header could leave a reference into a destroyed report.
  const LintReport report = LintScript(lines, FixedMeasure());
  for (const Problem& p : report.Problems())
    out.push_back(std::to_string(p.Line + 1) + (p.Level == Severity::Error ? ": error: " : ": warning: ") + p.Message);
  return out;
}

// Equality with an empty list guards against false alarms. The broken stories below only look for
// one expected problem among those reported, so they depend on this test to show that the unedited
// story causes none.
TEST(ScriptLint, AWholeStoryThatKeepsEveryRulePasses) { EXPECT_EQ(Problems(Edited({})), std::vector<std::string>{}); }

struct BrokenScript {
  // Ends up in the test's name, so it must be unique within its table and made of letters, digits
  // and underscores, as GoogleTest requires.
  const char* name;
  std::vector<Edit> edits;
  std::string expected;  // one of the problems reported
};

// GoogleTest finds this function through the argument's namespace and prints the name in place of
// a dump of the object's bytes.
void PrintTo(const BrokenScript& c, std::ostream* os) { *os << c.name; }

class ScriptLintFinds : public ::testing::TestWithParam<BrokenScript> {};

// Other problems may be reported beside the expected one, since one edit can break several rules:
// FifthMatch and EndNoticeNeverReached make the same edits and expect different messages.
TEST_P(ScriptLintFinds, TheProblemAtItsLine) {
  const std::vector<std::string> problems = Problems(Edited(GetParam().edits));
  EXPECT_NE(std::find(problems.begin(), problems.end(), GetParam().expected), problems.end())
      << "expected: " << GetParam().expected << "\n"
      << "reported:\n"
      << [&] {
           // What is streamed into an assertion is evaluated only when it fails, so passing cases
           // never build this list.
           std::string all;
           for (const std::string& p : problems) all += "  " + p + "\n";
           return all;
         }();
}

// Has to stand above the tables: objects at namespace scope in one source file are initialized in
// the order of their definitions, and PageFit copies this string.
const std::string WideLine38 = Repeat("あ", 38);  // 608 pixels: fits from x = 100, not from 200

// clang-format off
const BrokenScript Structure[] = {
    {"UndeclaredCommand", {{25, "表情=笑顔"}}, "25: error: \"表情\" is not a declared command: the line is shown as text"},
    {"NameWithoutCommandValue", {{16, "照れ=9"}, {33, "照れ=部屋"}}, "33: error: \"照れ\" has the value 9, which is no command: the game passes over the line"},
    {"DefinitionBelowTheFirstLabel", {{49, "新顔=1"}}, "49: error: \"新顔\" is defined below the first label: the game takes a definition there for a command or for text"},
    {"UndefinedFace", {{48, "顔=怒り"}}, "48: error: face \"怒り\" is not defined"},
    {"PortraitOutOfRange", {{17, "立ち=4"}}, "27: error: portrait \"立ち\" has the value 4; the archive has portraits 1 to 3"},
    {"BackgroundOutOfRange", {{9, "部屋=3"}}, "21: error: background \"部屋\" has the value 3; the archive has backgrounds 0 to 1"},
    {"CgNamesAreCaseSensitive", {{34, "ＣＧ=OD02T.bmp"}}, "34: error: no CG is named \"OD02T.bmp\""},
    {"ValueWithATrailingBlank", {{13, "笑顔=2 "}}, "13: error: the value of \"笑顔\" is not a number: the game reads it as 0"},
    {"SecondDefinition", {{19, "勝ち=3\n立ち=9"}}, "20: warning: a second definition of \"立ち\": the game keeps the one on line 17"},
    {"MatchNumberWithABlank", {{31, "1 "}}, "31: error: the number line of the match \"1 \" is not a number"},
    {"EndNoticeNumberInWords", {{96, "零"}}, "96: error: the number line of the end notice \"零\" is not a number"},
    {"ChoiceOptionNumber", {{39, "x"}}, "39: error: the number line of option 1 \"x\" is not a number"},
    {"PageBreakCutsAChoice", {{37, "＜"}}, "37: error: a page break cuts the choice block: it needs three option lines and three number lines"},
    {"CommandCutsAChoice", {{40, "背景=部屋"}}, "40: error: a command cuts the choice block: it needs three option lines and three number lines"},
    {"ChoiceWithoutOptions", {{36, ""}, {37, ""}, {38, ""}}, "35: error: the choice has no option: no click leaves it"},
    {"BlockWithoutEnd", {{99, "続き"}}, "97: error: the block has no \"END\" before the label on line 100"},
    {"BlockStartingWithEnd", {{98, "END"}}, "98: warning: the block's first line \"END\" is shown as text: the block runs on to the next \"END\""},
};

const BrokenScript Flow[] = {
    {"NoOpening", {{20, "*opening"}}, "1: error: no label \"*op\": a new game starts there"},
    {"NoSceneAfterANarrowWin", {{42, "*maid_1_c"}}, "30: error: no label \"*maid_1_b\": the scene after a narrow win"},
    {"NoSceneForAChoiceOption", {{52, "*maid_com_5"}}, "35: error: no label \"*maid_com_2\": option 2 of the choice leads there"},
    {"NoChangeScene", {{58, "*maid_change_2"}}, "35: error: no label \"*maid_change_1\": option 3 of the choice leads there"},
    {"NoEnding", {{89, "*end_2"}}, "83: error: no label \"*end_1\" for the jump"},
    {"NoIntroductionBlock", {{115, "*sel_m2_3"}}, "30: error: no label \"*sel_m2_2\": the introduction of every match shows it"},
    {"JumpBackToTheEndingAtOnce", {{90, "分岐=結び\n1"}}, "90: error: the jump goes back to \"*end_1\" with no page shown since: the game refuses it"},
    {"JumpBackToTheEndingThroughAWipe", {{90, "背景=部屋\n分岐=結び\n1"}}, "91: error: the jump goes back to \"*end_1\" with no page shown since: the game refuses it"},
    {"SceneWithoutAnEnd", {{56, "続く頁"}, {57, "続く二行目"}}, "58: error: the story runs on into the label \"*maid_change_1\": the scene before it has no end"},
    {"LabelNeverReached", {{96, "0\n*maid_9\n背景=部屋\n対戦=九\n9"}}, "97: warning: the label is never reached from \"*op\""},
    {"LabelTwice", {{96, "0\n*maid_1\n背景=部屋\n対戦=九\n9"}}, "97: warning: the label repeats line 32: the game finds only the first"},
    {"TextRightAfterASceneLabel", {{33, "見えない行"}}, "33: warning: the line right after a scene label is stepped over, never shown"},
};

// The coordinates follow from FixedMeasure and change with it. 44 characters take 704 pixels and
// end at 100 + 704 = 804, past 800; 13 in an option row end at 200 + 208 = 408, past 400; 20 in
// the box end at 125 + 320 = 445, past 439.
const BrokenScript PageFit[] = {
    {"FourLinesWithoutABreak", {{29, "その二行目\n三行目\n四行目"}}, "31: error: a fourth line without a page break: the page shows three lines and this one starts the next"},
    {"TooWideOnAPlainPage", {{22, Repeat("あ", 44)}}, "22: error: the line ends at x = 804 drawn from x = 100, past the right edge of the text window at 800"},
    {"TooWideBesideAFace", {{26, WideLine38}}, "26: error: the line ends at x = 808 drawn from x = 200, past the right edge of the text window at 800"},
    {"OptionWiderThanItsRow", {{36, Repeat("あ", 13)}}, "36: error: the line ends at x = 408 drawn from x = 200, past the right edge of the part of the option's row a click takes at 400"},
    {"TooWideForTheBoxOverTheBoard", {{98, Repeat("あ", 20)}}, "98: error: the line ends at x = 445 drawn from x = 125, past the right edge of the box over the board at 439"},
    {"ThreeLinesInTheBoxOverTheBoard", {{98, "一\n二\n三"}}, "100: error: line 3 of the block reaches y = 169, below the box over the board (its bottom is 155)"},
    {"EqualsSignInText", {{22, "=あ"}}, "22: error: a text line holds \"=\": the game takes a line with \"=\" after its first character for a command and ends the page before it"},
    {"PageBreakStartingAPage", {{23, "＜\n＜"}}, "24: error: a page break at the start of a page is shown as text"},
    {"NotInCodePage932", {{22, "🀄"}}, "22: error: The character '🀄' (U+1F004) has no code in code page 932"},
};

const BrokenScript Content[] = {
    {"FaceNeverShown", {{91, "顔=笑顔"}}, "20: warning: face 6 is never shown"},
    {"PortraitNeverShown", {{54, "背景=部屋"}}, "20: warning: portrait 2 is never shown"},
    {"CgNeverShown", {{64, "背景=部屋"}}, "20: warning: CG 3 is never shown"},
    {"SulkingFaceBesideTheCalmPortrait", {{28, "顔=むくれ\n二行の頁"}}, "28: warning: face 5 beside portrait 1: their moods disagree"},
    {"AFaceLaterInASceneStillBesideItsPortrait", {{55, "あわてた頁\n顔=笑顔\n笑った頁"}},
     "56: warning: face 2 beside portrait 2: their moods disagree"},
    {"IntroductionFaceUndefined", {{12, "メイド顔5=4"}}, "20: error: the introduction's face \"メイド顔4\" needs a face number 1 to 6 in the header"},
    {"ThreeStages", {{75, "分岐=結び"}, {76, "1"}}, "95: error: the end notice comes after 3 won matches: the story has 4 stages"},
    {"FifthMatch", {{95, "対戦=五"}, {96, "1"}}, "95: error: a match at stage 5: the story has 4 stages"},
    {"EndNoticeNeverReached", {{95, "対戦=五"}, {96, "1"}}, "20: error: no way through the story reaches the end notice"},
};
// clang-format on

auto CaseName = [](const ::testing::TestParamInfo<BrokenScript>& info) { return std::string(info.param.name); };
// The first argument becomes the prefix of the test names, so one table can be run alone with a
// filter on that prefix.
INSTANTIATE_TEST_SUITE_P(Structure, ScriptLintFinds, ::testing::ValuesIn(Structure), CaseName);
INSTANTIATE_TEST_SUITE_P(Flow, ScriptLintFinds, ::testing::ValuesIn(Flow), CaseName);
INSTANTIATE_TEST_SUITE_P(PageFit, ScriptLintFinds, ::testing::ValuesIn(PageFit), CaseName);
INSTANTIATE_TEST_SUITE_P(Content, ScriptLintFinds, ::testing::ValuesIn(Content), CaseName);

// Where the text is drawn decides whether it fits, not how many characters it has.
TEST(ScriptLint, ALineTooWideBesideAFaceFitsOnAPlainPage) {
  EXPECT_EQ(Problems(Edited({{22, WideLine38}})), std::vector<std::string>{});
}

}  // namespace
}  // namespace tess::test
