/*
 * Checks which hotspot of a screen a point falls on, at and just past the edges of the cells.
 * HitOn puts the game on a screen and asks the input code for the number there, 0 meaning none.
 */
#include "shell/screens/Screen.h"

#include <gtest/gtest.h>

#include "support/GameFixture.h"

namespace tess::test {
namespace {

class HotspotsTest : public GameTest {
 protected:
  int HitOn(ScreenState screen, int x, int y) {
    // Switching without a wipe lets the table jump from screen to screen with no transition to
    // wait for.
    g().Screens.SwitchWithoutWipe(screen);
    return g().Input.HitTestScreen(x, y);
  }
};

TEST_F(HotspotsTest, EdgesBelongToTheCellOnTheirLeftAndTop) {
  Boot();
  struct Case {
    ScreenState screen;
    int x, y, hit;
  };
  // On the title x = 477 and 601 hit but 476 and 602 miss, and y = 223 hits option 1 while 224
  // falls in the gap before option 2, which is hit at 234.
  const Case cases[] = {
      {ScreenState::Title, 477, 200, 1},       {ScreenState::Title, 601, 223, 1},
      {ScreenState::Title, 602, 223, 0},       {ScreenState::Title, 477, 224, 0},
      {ScreenState::Title, 477, 234, 2},       {ScreenState::Title, 476, 300, 0},
      {ScreenState::Title, 500, 325, 4},       {ScreenState::Title, 500, 326, 0},
      {ScreenState::Retry, 530, 290, 3},       {ScreenState::Retry, 530, 195, 0},
      {ScreenState::Retry, 530, 161, 1},       {ScreenState::Retry, 610, 231, 2},
      {ScreenState::Retry, 611, 300, 0},       {ScreenState::Gallery, 686, 541, 7},
      {ScreenState::Gallery, 749, 562, 7},     {ScreenState::Gallery, 750, 562, 0},
      {ScreenState::GalleryView, 671, 553, 1}, {ScreenState::GalleryView, 700, 553, 0},
      {ScreenState::GalleryView, 731, 574, 3}, {ScreenState::Choice, 399, 557, 2},
      {ScreenState::Choice, 300, 538, 0},      {ScreenState::MatchIntro, 161, 215, 1},
      {ScreenState::MatchIntro, 214, 215, 0},  {ScreenState::MatchIntro, 381, 267, 2},
      {ScreenState::Story, 500, 210, 0},       {ScreenState::Match, 100, 100, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(HitOn(c.screen, c.x, c.y), c.hit) << ScreenName(c.screen) << " (" << c.x << ", " << c.y << ")";
}

}  // namespace
}  // namespace tess::test
