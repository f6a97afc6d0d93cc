/*
 * Runs a whole game on the virtual clock to check what turns a story page: a click, the skip or
 * auto. ScriptCursor tells which page is up and ReadLines which pages count as read. Tests that
 * need read pages fill ReadLines before the story starts, then advance the clock by the exact
 * pause and look at the cursor again.
 */
#include "shell/PageTurner.h"

#include <gtest/gtest.h>

#include <string>

#include "support/GameFixture.h"

namespace tess::test {
namespace {

// Five one-line pages, each ended by a page break: page n is at line 3 + 2n.
constexpr const char* Script = "bg=1\nmatch=3\nroom=0\n*op\nbg=room\np1\n＜\np2\n＜\np3\n＜\np4\n＜\np5\n＜\nmatch=\n1\n";

class PageTurnerTest : public GameTest {
 protected:
  void StartStory() {
    archive.SetScript(Script);
    BootToTitle();
    g().Click(g().Start_Btn);
    FinishTransition();
  }
  int Cursor() { return g().Play.ScriptCursor; }
};

TEST_F(PageTurnerTest, EveryPageShownIsRememberedAsReadWithItsPageBreak) {
  StartStory();
  Click(400, 300);
  EXPECT_EQ(g().Progress.ReadLines.Text(), "5-8");
}

TEST_F(PageTurnerTest, TheSkipTurnsOnlyThePagesReadBeforeAndWaitsForTheBacklog) {
  archive.SetScript(Script);
  BootToTitle();
  g().Progress.ReadLines.Insert(5, 8);  // pages 1 and 2
  g().KeyDown(GameKey::Skip);
  g().Click(g().Start_Btn);
  FinishTransition();
  ASSERT_EQ(Cursor(), 7) << "page 1 is up";
  g().Backlog.Open();
  Wait(1000);
  EXPECT_EQ(Cursor(), 7) << "no turn while the backlog is open";
  g().Backlog.Close();
  Wait(PageTurner::SkipPause);
  EXPECT_EQ(Cursor(), 9) << "page 2 is up";
  Wait(PageTurner::SkipPause);
  EXPECT_EQ(Cursor(), 11) << "page 2 was read: turned";
  Wait(5000);
  EXPECT_EQ(Cursor(), 11) << "page 3 was not: it waits";
  EXPECT_EQ(g().Progress.ReadLines.Text(), "5-10");
}

TEST_F(PageTurnerTest, LettingGoOfCtrlStopsATurnAlreadyDue) {
  archive.SetScript(Script);
  BootToTitle();
  g().Progress.ReadLines.Insert(5, 14);
  g().Click(g().Start_Btn);
  FinishTransition();
  g().KeyDown(GameKey::Skip);
  g().KeyDown(GameKey::Skip);  // a repeat: the turn stays due
  // The release comes one millisecond before the turn is due; the long wait after it would show a
  // turn that KeyUp had left pending.
  Wait(PageTurner::SkipPause - 1);
  g().KeyUp(GameKey::Skip);
  Wait(1000);
  EXPECT_EQ(Cursor(), 7);
}

// オート waits by the page's characters ("p1": two), at least a millisecond; a page read while
// skipping goes at the skip's pace.
TEST_F(PageTurnerTest, AutoWaitsByThePagesLengthAndTheSkipGoesFirst) {
  struct Case {
    int32_t pause, perCharacter;
    bool read;
    int interval;
  };
  // The first two cases leave page 1 unread, so auto sets the pace although SkipRead is on: 1500 +
  // 2 * 60 = 1620, while 0 + 0 is raised to 1.
  for (const Case& c : {Case{1500, 60, false, 1620}, Case{0, 0, false, 1}, Case{1500, 60, true, PageTurner::SkipPause}}) {
    archive.SetScript(Script);
    BootToTitle();
    g().Settings.AutoPage = true;
    g().Settings.SkipRead = true;
    g().Settings.AutoPauseMs = c.pause;
    g().Settings.AutoPerCharacterMs = c.perCharacter;
    if (c.read) g().Progress.ReadLines.Insert(5, 6);
    g().Click(g().Start_Btn);
    FinishTransition();
    ASSERT_EQ(Cursor(), 7);
    EXPECT_EQ(g().Page_Timer.Interval(), c.interval) << c.pause << " " << c.perCharacter << " " << c.read;
    Wait(c.interval);
    EXPECT_EQ(Cursor(), 9);
  }
}

}  // namespace
}  // namespace tess::test
