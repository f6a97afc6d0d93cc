#include "shell/Backlog.h"

#include <gtest/gtest.h>

#include <string>

#include "support/GameFixture.h"

namespace tess::test {
namespace {

constexpr const char* Header = "bg=1\nmatch=3\nroom=0\n";

// A story of `pages` one-line pages, "p1", "p2", ..., each ended by a page break.
std::string OnePageLines(int pages) {
  std::string script = std::string(Header) + "*op\nbg=room\n";
  for (int n = 1; n <= pages; ++n) script += "p" + std::to_string(n) + "\n＜\n";
  return script + "match=\n1\n";
}

class BacklogTest : public GameTest {
 protected:
  // A new game with `pages` pages, shown up to the last.
  void ReadPages(int pages) {
    archive.SetScript(OnePageLines(pages));
    BootToTitle();
    g().Click(g().Start_Btn);
    FinishTransition();
    for (int n = 1; n < pages; ++n) Click(400, 300);
  }
  // What the backlog drew: each text and where.
  std::vector<TextDrawn> Drawn() const { return host.TextsOn(game->ImageBa); }
};

TEST_F(BacklogTest, ShowsTheLastHundredPagesNewestAtTheBottomInThePagesOwnStyle) {
  ReadPages(105);
  host.ClearRecords();
  g().Backlog.Open();
  ASSERT_TRUE(g().Backlog.IsOpen());
  EXPECT_EQ(g().Backlog.RowCount(), 100 + 99) << "a hundred pages, a blank row between two";
  std::vector<TextDrawn> drawn = Drawn();
  ASSERT_EQ(drawn.size(), 14u) << "28 rows: 14 pages and the blank rows between them";
  EXPECT_EQ(drawn.back().Text, "p105");
  EXPECT_EQ(drawn.back().Y, 20 + 20 * 27);
  EXPECT_EQ(drawn.front().Text, "p92");
  EXPECT_EQ(drawn.front().Y, 20 + 20);
  for (const TextDrawn& text : drawn) {
    EXPECT_EQ(text.X, 100);
    EXPECT_EQ(text.Style.SizePt, 12) << "the atlas holds the script's lines at the pages' size";
    EXPECT_EQ(text.Style.Colour, White);
  }

  host.ClearRecords();
  g().Backlog.ScrollRows(-1000);
  drawn = Drawn();
  ASSERT_FALSE(drawn.empty());
  EXPECT_EQ(drawn.front().Text, "p6") << "the five oldest pages are gone";
  EXPECT_EQ(drawn.front().Y, 20);
}

TEST_F(BacklogTest, AShortBacklogStandsAtTheBottomAndScrollsNowhere) {
  ReadPages(2);
  host.ClearRecords();
  g().Backlog.Open();
  const std::vector<TextDrawn> drawn = Drawn();
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].Y, 20 + 20 * 25);
  EXPECT_EQ(drawn[1].Y, 20 + 20 * 27);
  const int top = g().Backlog.TopRow();
  g().Backlog.ScrollRows(-5);
  g().Backlog.ScrollRows(5);
  EXPECT_EQ(g().Backlog.TopRow(), top);
  g().Backlog.Wheel(1);
  EXPECT_FALSE(g().Backlog.IsOpen()) << "the wheel towards the player at the end closes it";
}

// While it is open nothing of the game moves; closed, the screen is the same to the pixel and the
// timers that ran run again, each a whole interval later.
TEST_F(BacklogTest, HoldsTheGameAndGivesTheScreenAndTimersBackUnchanged) {
  ReadPages(3);
  Wait(400);
  const Bitmap before = g().ImageBa;
  const int cursor = g().Play.ScriptCursor, phase = g().Story.PromptPhase();
  ASSERT_TRUE(g().Text_Timer.Enabled());
  g().Backlog.Open();
  EXPECT_NE(g().ImageBa, before);
  Wait(5000);
  EXPECT_EQ(g().Story.PromptPhase(), phase) << "the prompt did not blink";
  g().Backlog.Close();
  EXPECT_EQ(g().ImageBa, before);
  EXPECT_EQ(g().ImageBa.Font, before.Font);
  EXPECT_EQ(g().Play.ScriptCursor, cursor);
  EXPECT_TRUE(g().Text_Timer.Enabled());
  EXPECT_FALSE(g().Game_Timer.Enabled()) << "a timer that was off stays off";
  Wait(399);
  EXPECT_EQ(g().Story.PromptPhase(), phase);
  Wait(1);
  EXPECT_NE(g().Story.PromptPhase(), phase);
}

TEST_F(BacklogTest, OpensOnlyOverAStandingPage) {
  ReadPages(3);
  Click(400, 300);  // the match command: a screen change runs
  ASSERT_TRUE(g().Cha_Timer.Enabled());
  g().Backlog.Open();
  EXPECT_FALSE(g().Backlog.IsOpen());
  FinishTransition();
  ASSERT_EQ(g().Screens.CurrentScreen(), ScreenState::MatchIntro);
  g().Backlog.Open();
  EXPECT_FALSE(g().Backlog.IsOpen());
}

}  // namespace
}  // namespace tess::test
