#include <gtest/gtest.h>

#include "match/MatchFixture.h"

namespace tess::test {
namespace {

// The window repaints only the rectangle the screen reports as changed after each event, so every
// pixel an event changes on the screen must lie inside it: here, through the title's wipe, the
// wipe to a match, its opening, a move with its turning discs, the computer's answer and the
// portrait's animation.
class ScreenChangesTest : public MatchTest {
 protected:
  void WatchTheScreen() {
    painted_ = g().ImageBa;
    g().ImageBa.TakeChanged();
    g().AfterEvent = [this] { CheckEvent(); };
  }

  // What the window would do: repaint the reported rectangle; anything else that changed would
  // stay stale on the screen.
  void CheckEvent() {
    Bitmap& screen = g().ImageBa;
    const Rect changed = screen.TakeChanged();
    ++events_;
    for (int y = 0; y < screen.Height(); ++y)
      for (int x = 0; x < screen.Width(); ++x)
        if (screen.Row(y)[x] != painted_.Row(y)[x] && changed.Intersect({x, y, x + 1, y + 1}).Empty()) {
          ADD_FAILURE() << "event " << events_ << " changed (" << x << ", " << y << ") outside the reported ("
                        << changed.Left << ", " << changed.Top << ", " << changed.Right << ", " << changed.Bottom << ")";
          painted_ = screen;
          return;
        }
    painted_.CopyRect(changed, screen, changed);
  }

  Bitmap painted_;
  int events_ = 0;
};

TEST_F(ScreenChangesTest, EveryPixelAnEventChangesIsInTheRectangleItReports) {
  Boot();
  WatchTheScreen();
  FinishTransition();
  g().Match.FirstTurn = g().Match.PlayerColour = 1;
  g().Screens.SetScreen(ScreenState::Match);
  FinishTransition();
  Wait(1000);
  g().MouseMove(300, 300);
  int col = 1, row = 1;
  while (g().Board.Marks[col][row] == 0) {
    if (++col > 8) col = 1, ++row;
    ASSERT_LE(row, 8) << "the player has a move";
  }
  const Rect square = SquareRect(col, row);
  PressSquare(col, row);
  ReleaseAt(square.Left + 26, square.Top + 26);
  Wait(6000);
  EXPECT_GT(events_, 60);
  EXPECT_NE(g().Board.Squares[col][row], EmptySquare) << "the move was made";
}

}  // namespace
}  // namespace tess::test
