/*
 * Checks the lookups that drive the story: splitting name=value lines, building a label from the
 * play state and finding it, reading the number behind a name, and finding a CG. Tests on the
 * fixture add lines straight to ScriptLines, set Play and Match by hand and then ask Script, while
 * the splitting helpers and HasStory need no game. Line positions count from 0 and a label search
 * returns the line after the match, which leaves 0 free to mean not found.
 */
#include "scenario/Script.h"

#include <gtest/gtest.h>

#include "platform/Errors.h"
#include "platform/VirtualClock.h"
#include "shell/XP_Form.h"
#include "support/TestHost.h"

namespace tess::test {
namespace {

// The lookups need only the script lines and the play state: no archive, no start-up.
class ScriptTest : public ::testing::Test {
 protected:
  ScriptTest() { game.SharedObjects(SharedObjectsMode::Create); }
  void Load(std::initializer_list<const char*> lines) {
    for (const char* line : lines) game.ScriptLines->Add(line);
  }
  TestHost host;
  VirtualClock clock;
  // Declared last because members are built in order and the form takes the host and the clock.
  TXP_Form game{host, clock};
};

// With the sign in first place there is no assignment, yet AssignmentValue still returns what
// follows it: 7 for =7.
TEST(ScriptLineTest, AnAssignmentHasItsFirstEqualsSignAfterTheFirstCharacter) {
  struct Case {
    const char* line;
    bool assignment;
    const char* name;
    const char* value;
  } cases[] = {
      {"背景=応接間", true, "背景", "応接間"},
      {"a=b=c", true, "a", "b=c"},
      {"ab=", true, "ab", ""},
      {"=7", false, "", "7"},
      {"ただの文", false, "", ""},
      {"", false, "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsAssignmentLine(c.line), c.assignment) << c.line;
    EXPECT_EQ(AssignmentName(c.line), c.name) << c.line;
    EXPECT_EQ(AssignmentValue(c.line), c.value) << c.line;
  }
}

// In this table _b needs kind 0, match result 2 and a number other than 0; n = 0 gives *op even
// with that result. Kind 3 ignores n, and kind 5 gives an empty label.
TEST_F(ScriptTest, BuildLabelByLabelKindMatchResultAndCharacter) {
  struct Case {
    int kind, n, result, character;
    const char* label;
  } cases[] = {
      {0, 0, 2, 1, "*op"},          {0, 3, 0, 1, "*maid_3"},       {0, 3, 2, 1, "*maid_3_b"},
      {0, 3, 1, 1, "*maid_3"},      {0, 3, 3, 1, "*maid_3"},       {0, -1, 0, 1, "*maid_-1"},
      {0, 7, 0, 0, "*maid_7"},      {1, 0, 0, 1, "*maid_com_0"},   {2, 12, 2, 1, "*maid_com_12"},
      {3, 99, 0, 1, "*maid_change_1"}, {3, 0, 2, 1, "*maid_change_1"}, {4, 12, 2, 1, "*end_12"},
      {4, 0, 0, 1, "*end_0"},       {5, 1, 0, 1, ""},
  };
  for (const Case& c : cases) {
    game.Play.LabelKind = static_cast<LabelKind>(c.kind);
    game.Match.MatchResult = static_cast<MatchResult>(c.result);
    game.Play.Character = static_cast<uint8_t>(c.character);
    EXPECT_EQ(game.Script.BuildLabel(c.n), c.label) << "kind " << c.kind << ", n " << c.n;
  }
}

// The trailing blank rules out index 0, so *Maid_3 at index 2 gives 3. *sel_1 is the last line,
// and its result, 6, is one past the end.
TEST_F(ScriptTest, FindLabelIgnoresCaseButNotBlanksAndTakesTheFirstOccurrence) {
  Load({"*MAID_3 ", "text", "*Maid_3", "more", "*maid_3", "*sel_1"});
  EXPECT_EQ(game.Script.FindLabel(3), 3);
  EXPECT_EQ(game.Script.FindLabel(4), 0);
  EXPECT_EQ(game.Script.LineAfter("*SEL_1"), 6);
  EXPECT_EQ(game.Script.LineAfter("*sel_2"), 0);
}

// A leading blank is accepted but a trailing one makes the value 0. 2147483648 does not fit and
// gives 0, whereas $FFFFFFFF is taken as 32 bits, -1. Definitions after a label count too, as late
// shows.
TEST_F(ScriptTest, NameValueReadsTheFirstDefinitionWithTheIntegerSyntax) {
  Load({"cmd=1", "CMD=5", "blank=  7", "trail=7 ", "empty=", "hexa=$1F", "hexb=0x1F", "neg=-4",
        "two=3=4", "=9", "big=2147483648", "allbits=$FFFFFFFF", "word=abc", "*op", "late=6"});
  struct Case {
    const char* name;
    int32_t value;
  } cases[] = {
      {"cmd", 1},      {"Cmd", 1},       {"blank", 7}, {"trail", 0}, {"empty", 0},   {"hexa", 31},
      {"hexb", 31},    {"neg", -4},      {"two", 0},   {"", 0},      {"big", 0},     {"allbits", -1},
      {"word", 0},     {"missing", 0},   {"late", 6},
  };
  for (const Case& c : cases) EXPECT_EQ(game.Script.NameValue(c.name), c.value) << c.name;
}

// bg=room looks up bg and gets 1 from its first definition; BG=5 gives 1 as well, not its own 5.
// undefined=room is its own first definition, and room is no number, hence 0.
TEST_F(ScriptTest, CommandCodeIsTheValueOfTheLinesNameNotOfTheLineItself) {
  Load({"bg=1", "BG=5", "undefined=room", "text", "=bg", "bg=room", "Bg=5"});
  const struct {
    int cursor;
    int32_t code;
  } cases[] = {{0, 1}, {1, 1}, {2, 0}, {3, 0}, {4, 0}, {5, 1}, {6, 1}};
  for (const auto& c : cases) {
    game.Play.ScriptCursor = c.cursor;
    EXPECT_EQ(game.Script.CommandCode(), c.code) << "line " << c.cursor;
  }
  game.Play.ScriptCursor = 7;
  EXPECT_THROW(game.Script.CommandCode(), ListIndexError) << "a read past the last line";
}

// Unlike labels, CG names must match in case as well; 0 means no such CG.
TEST_F(ScriptTest, FindCgComparesNamesExactly) {
  EXPECT_EQ(game.Script.FindCg("od02t.bmp"), 2);
  EXPECT_EQ(game.Script.FindCg("sm01t.bmp"), 5);
  EXPECT_EQ(game.Script.FindCg("OD02T.BMP"), 0);
  EXPECT_EQ(game.Script.FindCg("od02t.bmp "), 0);
  EXPECT_EQ(game.Script.FindCg(""), 0);
}

TEST(CharacterTest, OnlyTheOpponentWithAStoryAndPicturesCanBeChosen) {
  EXPECT_TRUE(HasStory(1));
  for (int n : {0, 2, 3, 255, -1}) EXPECT_FALSE(HasStory(n)) << n;
}

}  // namespace
}  // namespace tess::test
