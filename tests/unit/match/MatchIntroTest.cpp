/*
 * Plays the introduction, where the player picks one of two covered squares to settle who moves
 * first, and checks the screen, sounds, timers and match state along the way. EnterIntro boots to
 * the title, queues the draw that hides the first move and waits out the wipe. ClickPick then
 * clears the host's records and clicks, so later checks see only what the pick caused. From there
 * Wait moves the clock on through the reveal, the closing lines and the change to the match. The
 * script tests swap the archive's text before the boot to try blocks with an odd, missing or very
 * distant end.
 */
#include "match/MatchIntro.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "match/MatchFixture.h"

namespace tess::test {
namespace {

// Pick 1 lies on square (3, 4) and pick 2 on (6, 4), so 9 minus the column of one gives the column
// of the other.
constexpr Point Pick1{170, 230}, Pick2{340, 260};
// A pixel of BackBuffer as ShadeRect puts it on the screen.
constexpr Rgb Shaded(Rgb c) {
  // The product must come before the division, since 80 / 255 alone is 0 in integers. A channel of
  // 200 gives 16000 / 255 = 62.
  return ((RedOf(c) * 80 / 255) << 16) | ((GreenOf(c) * 80 / 255) << 8) | (BlueOf(c) * 80 / 255);
}
constexpr Rgb Face1 = TinyArchive::DefaultColour(14), Face4 = TinyArchive::DefaultColour(17);

class MatchIntroTest : public MatchTest {
 protected:
  // The title, then the introduction with the hidden pick drawn from `draw` (0: pick 1, 1: pick 2).
  void EnterIntro(int draw) {
    BootToTitle();
    // Queued before SetScreen because the pick is hidden on entry, not when the wipe ends: the
    // first test finds HiddenPick set after 30 ms.
    host.Draws = {draw};
    g().Screens.SetScreen(ScreenState::MatchIntro);
    FinishTransition();
    // A failing ASSERT leaves only this helper; the test that called it still goes on.
    ASSERT_EQ(g().Screens.CurrentScreen(), ScreenState::MatchIntro);
  }
  void ClickPick(Point p) {
    host.ClearRecords();
    Click(p.X, p.Y);
  }
};

TEST_F(MatchIntroTest, ShowsTheCoveredPicksTheFirstBlockAndTheFace) {
  BootToTitle();
  g().Match.Stage = 3;
  g().Match.RetriesLeft = 1;
  host.Draws = {1};
  g().Screens.SetScreen(ScreenState::MatchIntro);
  // The wipe is still running here, so the new picture is read from BackBuffer and not from the
  // screen.
  Wait(30);
  EXPECT_EQ(g().Match.HiddenPick, 2);
  EXPECT_EQ(g().Match.FirstTurn, 0);
  EXPECT_EQ(g().BackBuffer->Pixel(300, 300), CoordinateColour(300, 300));
  EXPECT_EQ(g().BackBuffer->Pixel(345, 553), Digit(45, 0)) << "the stage number";
  EXPECT_EQ(g().BackBuffer->Pixel(428, 536), Sheet(53, 86)) << "one retry mark";
  // The spot 19 pixels right of the first mark still shows the background, so one retry left does
  // not draw a second mark.
  EXPECT_EQ(g().BackBuffer->Pixel(447, 536), CoordinateColour(447, 536));
  host.ClearRecords();
  FinishTransition();

  EXPECT_EQ(SquareLook(3, 4), Look::PickMarker);
  EXPECT_EQ(SquareLook(6, 4), Look::PickMarker);
  EXPECT_EQ(ScreenTexts(), (std::vector<std::string>{"125,113 先手を決めます。", "125,133 どちらかのマスを選んでください。",
                                                     "200,520 「先手決めです」", "200,540 「どうぞ」"}));
  EXPECT_EQ(At(0, 380), Face1);
  // The box begins at x = 105: that column is darkened while 104 keeps the plain background, so an
  // edge off by one pixel fails.
  EXPECT_EQ(At(105, 103), Shaded(CoordinateColour(105, 103))) << "the box over the board";
  EXPECT_EQ(At(104, 103), CoordinateColour(104, 103));
  EXPECT_EQ(g().Anim.PortraitAnimMode, 4);
  EXPECT_TRUE(g().Ani_Timer.Enabled());
  EXPECT_EQ(g().Story.IntroFaceShown, 1);
  EXPECT_TRUE(host.Sounds.empty()) << "the pick markers are silent";
}

// One draw and one click with their result. The player moves first (firstTurn 1, disc A) when the
// clicked pick is the hidden one, else second (2, disc B): draw 0 with Pick1 is a hit, draw 0 with
// Pick2 a miss.
struct PickCase {
  int draw;       // 0 hides the first move under pick 1, 1 under pick 2
  Point clicked;  // on pick 1 or pick 2
  int pickedColumn;
  int firstTurn;
  Look disc;
  const char* boxLine;
  const char* speechLine;
};

class PickOutcomeTest : public MatchIntroTest, public ::testing::WithParamInterface<PickCase> {};

// Whatever the outcome, the revealed disc stands on the picked square in the player's colour; the
// blocks follow the outcome, 200, 500 and 1100 ms after the release.
TEST_P(PickOutcomeTest, RevealsThePickedSquareAndTheBlocksOfTheOutcome) {
  const PickCase& c = GetParam();
  EnterIntro(c.draw);
  ClickPick(c.clicked);
  EXPECT_EQ(host.Sounds, std::vector<std::string>{CuePress});
  EXPECT_EQ(g().Match.FirstTurn, c.firstTurn);
  EXPECT_EQ(g().Match.PlayerColour, c.firstTurn);
  EXPECT_TRUE(g().Koma_Timer.Enabled());
  EXPECT_EQ(g().Koma_Timer.Interval(), 100);

  // The timer ticks at 100 and 200 ms. The disc appears only on the second tick, so at 199 ms the
  // marker must still stand.
  Wait(199);
  EXPECT_EQ(SquareLook(c.pickedColumn, 4), Look::PickMarker) << "the first tick only counts";
  Wait(1);
  EXPECT_EQ(SquareLook(c.pickedColumn, 4), c.disc);
  EXPECT_EQ(SquareLook(9 - c.pickedColumn, 4), Look::Background);
  EXPECT_EQ(Count(CueDisc), 1);
  EXPECT_EQ(ScreenTexts(), (std::vector<std::string>{std::string("125,113 ") + c.boxLine,
                                                     std::string("200,520 ") + c.speechLine}));
  EXPECT_EQ(g().Koma_Timer.Interval(), 300);

  // Without this the outcome's lines would still be in the records and ScreenTexts would return
  // them along with the closing ones.
  host.ClearRecords();
  Wait(300);
  EXPECT_EQ(ScreenTexts(), (std::vector<std::string>{"125,113 開始", "200,520 「勝負です」"}));
  EXPECT_EQ(At(0, 380), Face4);
  EXPECT_EQ(g().Koma_Timer.Interval(), 600);

  // 200 ms to the reveal, 300 to the closing lines and 600 more make 1100; this stops one
  // millisecond short of it.
  Wait(599);
  EXPECT_EQ(g().Screens.CurrentScreen(), ScreenState::MatchIntro);
  Wait(1);
  // The screen counts as Match from this very tick, before its wipe is waited for, and both timers
  // and their state must already be reset.
  EXPECT_EQ(g().Screens.CurrentScreen(), ScreenState::Match);
  EXPECT_FALSE(g().Koma_Timer.Enabled());
  EXPECT_EQ(g().Koma.Step, 0);
  EXPECT_FALSE(g().Ani_Timer.Enabled());
  EXPECT_EQ(g().Anim.PortraitAnimMode, 0);
}

INSTANTIATE_TEST_SUITE_P(
    BothOutcomes, PickOutcomeTest,
    ::testing::Values(PickCase{0, Pick1, 3, 1, Look::DiscA, "当たり", "「当たりです」"},
                      PickCase{1, Pick2, 6, 1, Look::DiscA, "当たり", "「当たりです」"},
                      PickCase{1, Pick1, 3, 2, Look::DiscB, "はずれ", "「はずれです」"},
                      PickCase{0, Pick2, 6, 2, Look::DiscB, "はずれ", "「はずれです」"}));

TEST_F(MatchIntroTest, ThePressDecidesWhereverTheButtonIsReleased) {
  EnterIntro(0);
  // Pressing on pick 1 and letting go far from both picks must still count as choosing pick 1.
  g().MouseDown(MouseButton::Left, Pick1.X, Pick1.Y);
  g().MouseUp(MouseButton::Left, 700, 50);
  EXPECT_EQ(g().Match.FirstTurn, 1);
}

TEST_F(MatchIntroTest, AClickBesideThePicksDoesNothing) {
  EnterIntro(0);
  // This point lies between the two picks. FirstTurn stays 0, which means undecided.
  ClickPick({250, 240});
  EXPECT_EQ(g().Match.FirstTurn, 0);
  EXPECT_FALSE(g().Koma_Timer.Enabled());
  EXPECT_TRUE(host.Sounds.empty());
}

TEST_F(MatchIntroTest, TheMatchStartsFromTheDecidedFirstMove) {
  EnterIntro(1);
  // Draw 1 hides the first move under pick 2, so pick 1 misses and the computer begins. Disc A
  // belongs to whoever moves first, so here it is the computer's.
  ClickPick(Pick1);
  Wait(1100);
  FinishTransition();
  Wait(1000);
  EXPECT_EQ(g().Match.MatchPhase, MatchPhase::CpuToMove);
  EXPECT_EQ(SquareLook(5, 4), Look::DiscA) << "the computer moves first with disc A";
  EXPECT_EQ(g().Board.Squares[5][4], ComputerSide);
}

TEST_F(MatchIntroTest, EveryEntryDrawsANewHiddenPick) {
  EnterIntro(0);
  EXPECT_EQ(g().Match.HiddenPick, 1);
  host.Draws = {1};
  // Enters the screen again from itself, without going through the title. HiddenPick is the draw
  // plus one, so it goes from 1 to 2.
  g().Screens.SetScreen(ScreenState::MatchIntro);
  FinishTransition();
  EXPECT_EQ(g().Match.HiddenPick, 2);
}

class IntroScriptTest : public MatchIntroTest {
 protected:
  void UseScript(const std::string& script) { archive.SetScript(script); }
};

TEST_F(IntroScriptTest, ABlockStartingWithEndShowsThatLineAndRunsToTheNextEnd) {
  std::string script = IntroScript;
  const std::string old = "*sel_m1\n「先手決めです」\n「どうぞ」\nEND\n";
  // If IntroScript no longer held this block, find would return npos and replace would throw, so
  // the test cannot pass on an unchanged script.
  script.replace(script.find(old), old.size(), "*sel_m1\nEND\n続き\nEND\n");
  UseScript(script);
  EnterIntro(0);
  EXPECT_EQ(ScreenTexts(), (std::vector<std::string>{"125,113 先手を決めます。", "125,133 どちらかのマスを選んでください。",
                                                     "200,520 END", "200,540 続き"}));
}

// Without its label a block shows nothing (not the script's first lines); the face still comes.
TEST_F(IntroScriptTest, AMissingLabelShowsNothing) {
  // This script has no block for the board's box, only the face and the speech. Unlike a block
  // without END, a missing label raises no error.
  UseScript("メイド顔=1\n*sel_m1\n「先手決めです」\nEND\n");
  EnterIntro(0);
  EXPECT_EQ(ScreenTexts(), (std::vector<std::string>{"200,520 「先手決めです」"}));
  EXPECT_EQ(At(0, 380), Face1);
  EXPECT_TRUE(host.Errors.empty());
}

// A block far longer than the screen draws the lines that reach the screen and no more.
TEST_F(IntroScriptTest, ABlockLongerThanTheScreenDrawsOnlyWhatIsOnIt) {
  std::string script = IntroScript;
  const std::string old = "*sel_m1\n「先手決めです」\n「どうぞ」\nEND\n";
  std::string lines;
  for (int k = 0; k < 5000; ++k) lines += "「長い」\n";
  script.replace(script.find(old), old.size(), "*sel_m1\n" + lines + "END\n");
  UseScript(script);
  EnterIntro(0);
  const std::vector<std::string> texts = ScreenTexts();
  // Lines are 20 pixels apart on a screen 600 high, so 520, 540, 560 and 580 fit and the next, at
  // 600, is already below it.
  ASSERT_EQ(texts.size(), 2u + 4u) << "two lines of the board's box, and the speech from y = 520 to 580";
  EXPECT_EQ(texts.back(), "200,580 「長い」");
}

// A block whose END is missing runs to the script's end, at whichever step of the introduction
// shows it: one box names its label's line, and the introduction stops there (no pick is taken, its
// clock stops, the match never comes); 戻る leads back to the title.
class UnendedBlockTest : public IntroScriptTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(UnendedBlockTest, IsRefusedOnceAndTheIntroductionStopsThere) {
  const std::string label = GetParam();
  std::string script = IntroScript;
  // The newline keeps the search from stopping at a longer label that begins with the same
  // characters.
  const size_t start = script.find(label + "\n");
  const size_t end = script.find("END\n", start);
  const std::string block = script.substr(start, end - start);
  // The 4 is the length of "END\n". The block is cut out with its END and put back without it at
  // the very end, where no later END can close it.
  script.erase(start, end + 4 - start);
  const auto labelLine = std::count(script.begin(), script.end(), '\n') + 1;
  UseScript(script + block);
  EnterIntro(0);
  // Draw 0 makes Pick1 a hit, and 1500 ms outlasts the 1100 ms of a full run, so the later blocks
  // are reached too. The second round shows that clicking again brings no second error.
  for (int pick = 0; pick < 2; ++pick) {
    Click(Pick1.X, Pick1.Y);
    Wait(1500);
  }
  ASSERT_EQ(host.Errors.size(), 1u) << ::testing::PrintToString(host.Errors);
  const std::string lineName = "スクリプトの " + std::to_string(labelLine) + " 行目「" + label + "」";
  EXPECT_NE(host.Errors[0].find(lineName + "からの文が「END」の行で閉じられない"), std::string::npos) << host.Errors[0];
  EXPECT_NE(host.Errors[0].find("「戻る」でタイトルに戻れます"), std::string::npos) << host.Errors[0];
  EXPECT_EQ(g().Screens.CurrentScreen(), ScreenState::MatchIntro);
  EXPECT_FALSE(g().Koma_Timer.Enabled());
  g().Click(g().ReSet_Btn);
  FinishTransition();
  EXPECT_EQ(g().Screens.CurrentScreen(), ScreenState::Title);
}

// The board's and the speech's blocks before the pick, after a found pick, and before the match.
INSTANTIATE_TEST_SUITE_P(Steps, UnendedBlockTest, ::testing::Values("*sel_1", "*sel_m1", "*sel_2_1", "*sel_m3"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param + 1); });

TEST(FaceNameTest, TheMaidsFaceForBothCharactersAndNoneBeyond) {
  EXPECT_EQ(FaceName(0), "メイド顔");
  EXPECT_EQ(FaceName(1), "メイド顔");
  EXPECT_EQ(FaceName(2), "");
  EXPECT_EQ(FaceName(-1), "");
}

}  // namespace
}  // namespace tess::test
