/*
 * Checks that a fault that keeps coming back doesn't bury the player in message boxes. The first
 * test drives ErrorReports alone; the others break a picture, the archive or the script, run the
 * whole game on the test clock and count the boxes in host.Errors. In each of them the game must
 * still reach its next screen or answer its menu.
 */
#include "shell/ErrorReports.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "match/MatchFixture.h"

namespace tess::test {
namespace {

const std::vector<uint8_t> Broken = {'B', 'M', 0, 0};  // a BMP cut off inside its header

TEST(ErrorReportsTest, TheSameErrorFromTheSameSourceIsShownOnceUntilThePlayerActs) {
  TestHost host;
  ErrorReports reports(host);
  reports.Report("Ani_Timer", "bad picture");
  reports.Report("Ani_Timer", "bad picture");
  reports.Report("Cha_Timer", "bad picture");
  reports.Report("Ani_Timer", "another fault");
  // The second report repeats both source and text and is dropped; the third differs in source and
  // the fourth in text, so three of the four are shown.
  EXPECT_EQ(host.Errors, (std::vector<std::string>{"bad picture", "bad picture", "another fault"}));
  reports.PlayerActed();
  reports.Report("Ani_Timer", "bad picture");
  EXPECT_EQ(host.Errors.size(), 4u);
}

class ErrorBoxesTest : public MatchTest {};

// The animation fails five times a second during the player's turn; the player can still play
// and leave.
TEST_F(ErrorBoxesTest, AnAnimationFrameThatCannotBeReadGivesOneBoxUntilThePlayerActs) {
  archive.SetPictureBytes(32, Broken);
  archive.SetPictureBytes(33, Broken);
  StartMatch(1);
  ASSERT_TRUE(g().Ani_Timer.Enabled());
  // Drops what starting the match recorded, so that the counts below are the animation's own.
  host.ClearRecords();
  // At five ticks a second this is about a hundred failures, for a single box.
  Wait(20000);
  EXPECT_EQ(host.Errors.size(), 1u);
  EXPECT_TRUE(g().Ani_Timer.Enabled()) << "a failing tick ends only its own handler";
  // This click counts as the player acting, so the same fault may be shown once more and the total
  // becomes 2.
  Click(790, 590);
  Wait(20000);
  EXPECT_EQ(host.Errors.size(), 2u);
  g().Click(g().ReSet_Btn);
  FinishTransition();
  EXPECT_EQ(g().Screens.CurrentScreen(), ScreenState::Title);
}

TEST_F(ErrorBoxesTest, AWipeMaskThatCannotBeReadGivesOneBoxForEachScreenChange) {
  archive.SetPictureBytes(2, Broken);
  archive.SetScript("bg=1\nroom=0\n*op\nbg=room\n一\n＜\n");
  BootToTitle();
  // This box comes from the change to the title; the click on Start_Btn lets the same fault show
  // again at the next change.
  EXPECT_EQ(host.Errors.size(), 1u);
  g().Click(g().Start_Btn);
  FinishTransition();
  EXPECT_EQ(g().Screens.CurrentScreen(), ScreenState::Story);
  EXPECT_EQ(host.Errors.size(), 2u);
}

TEST_F(ErrorBoxesTest, AnEmptyArchiveGivesOneBoxAtStartUpAndTheMenuStillWorks) {
  archive.Write();
  // Write has to come first: it makes the file that is then cut to no bytes, before the form opens
  // it.
  std::filesystem::resize_file("data/kelbo_t.red", 0);
  game = std::make_unique<TXP_Form>(host, clock);
  g().Dispatch("FormCreate", [this] { g().FormCreate(); });
  Wait(1500);
  FinishTransition();
  EXPECT_EQ(g().Screens.CurrentScreen(), ScreenState::Title);
  EXPECT_EQ(host.Errors.size(), 1u) << ::testing::PrintToString(host.Errors);
  g().Click(g().Exit_Btn);
  EXPECT_EQ(host.CloseRequests, 1);
}

// What is wrong with the script as a whole is said once at start-up, and the game still starts
// with what it could take.
TEST_F(ErrorBoxesTest, AScriptSavedAsUtf8IsWarnedOfOnceAtStartUp) {
  // The bytes go in just as they stand here; the wipe mask test passes similar text through
  // SetScript and gets no such warning.
  archive.SetScriptBytes("bg=1\r\nroom=0\r\n*op\r\nbg=room\r\n一\r\n＜\r\n");
  BootToTitle();
  ASSERT_EQ(host.Errors.size(), 1u) << ::testing::PrintToString(host.Errors);
  EXPECT_NE(host.Errors[0].find("UTF-8"), std::string::npos) << host.Errors[0];
  g().Click(g().Start_Btn);
  FinishTransition();
  EXPECT_EQ(g().Screens.CurrentScreen(), ScreenState::Story);
}

}  // namespace
}  // namespace tess::test
