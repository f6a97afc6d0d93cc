/*
 * Checks the portrait's animation: which frame each mode draws for a given tick, where it lands,
 * and how the timer, the tick counter and the mode behave on start, restart and stop. The screen
 * is painted black after the boot, so a pixel of any other colour comes from a drawn frame. Some
 * tests set the mode and tick and draw directly, while others let the timer run through Wait.
 */
#include "match/PortraitAnim.h"

#include <gtest/gtest.h>

#include <vector>

#include "match/MatchFixture.h"

namespace tess::test {
namespace {

class PortraitAnimTest : public MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    BootToTitle();
    g().ImageBa.Fill(WholeScreen, Black);
  }
  PortraitAnimation& anim() { return g().Anim; }
  // The mode has to be set separately, since PortraitAnim is only told to start or stop.
  void Start(int mode) {
    anim().PortraitAnimMode = mode;
    anim().PortraitAnim(AnimControl::Start);
  }
};

struct FrameCase {
  int mode, tick;
  Point at;
  int picture;
};

// Animated part 1 (pictures 32, 33) blinks over 30 ticks, part 2 (34, 35) moves the mouth over
// 15; each on the match portrait at (525, 20) or on the face at (0, 380), moved by its offsets.
TEST_F(PortraitAnimTest, EachModeDrawsItsPartsFrameAtItsPlace) {
  // Modes 1 and 2 draw on the portrait, 3 and 4 on the face; odd modes draw part 1, even ones part
  // 2. Ticks repeat by remainder: 34 % 30 = 4 gives the same picture as tick 4, and 18 % 15 = 3
  // the same as tick 3.
  const FrameCase cases[] = {
      {1, 0, {619, 111}, 32},  {1, 4, {619, 111}, 33},  {1, 5, {619, 111}, 32},  {1, 34, {619, 111}, 33},
      {2, 0, {633, 172}, 34},  {2, 3, {633, 172}, 35},  {2, 5, {633, 172}, 34},  {2, 18, {633, 172}, 35},
      {3, 0, {54, 461}, 32},   {3, 16, {54, 461}, 33},  {4, 0, {68, 522}, 34},   {4, 9, {68, 522}, 35},
  };
  for (const FrameCase& c : cases) {
    // Several cases share a place, so a frame left from the case before could otherwise hide a
    // missing draw.
    g().ImageBa.Fill(WholeScreen, Black);
    anim().PortraitAnimMode = c.mode;
    g().Anim.Tick = c.tick;
    anim().DrawPortraitFrame();
    EXPECT_EQ(At(c.at.X, c.at.Y), TinyArchive::DefaultColour(c.picture)) << "mode " << c.mode << " tick " << c.tick;
    EXPECT_EQ(At(c.at.X + 7, c.at.Y + 7), TinyArchive::DefaultColour(c.picture)) << "the whole frame is copied";
    EXPECT_EQ(At(c.at.X - 1, c.at.Y), Black);
  }
}

TEST_F(PortraitAnimTest, FirstFrameComesAtTheFirstTickAndTheCounterWrapsAfterOneHundred) {
  Start(1);
  EXPECT_EQ(g().Anim.Tick, 0);
  Wait(199);
  EXPECT_EQ(At(619, 111), Black);
  Wait(1);
  EXPECT_EQ(At(619, 111), TinyArchive::DefaultColour(32));
  EXPECT_EQ(g().Anim.Tick, 1);
  // The counter does reach 100 and only the tick after that returns it to 0, so it takes 101
  // values.
  g().Anim.Tick = 99;
  Wait(200);
  EXPECT_EQ(g().Anim.Tick, 100);
  Wait(200);
  EXPECT_EQ(g().Anim.Tick, 0);
}

TEST_F(PortraitAnimTest, StartingWhileRunningOnlyResetsTheCounter) {
  Start(1);
  // Ticks fall at 200, 400 and 600 ms, and the next is due at 800. A restarted timer would not
  // tick within the 50 ms that follow.
  Wait(750);
  Start(1);
  EXPECT_EQ(g().Anim.Tick, 0);
  Wait(50);
  EXPECT_EQ(g().Anim.Tick, 1) << "the timer's period goes on undisturbed";
}

TEST_F(PortraitAnimTest, StopDisablesTheTimerAndClearsTheMode) {
  Start(4);
  anim().PortraitAnim(AnimControl::Stop);
  EXPECT_FALSE(g().Ani_Timer.Enabled());
  EXPECT_EQ(anim().PortraitAnimMode, 0);
  anim().PortraitAnim(static_cast<AnimControl>(7));
  EXPECT_FALSE(g().Ani_Timer.Enabled()) << "other modes do nothing";
}

TEST_F(PortraitAnimTest, ModeZeroDrawsNothingButTheCounterAdvances) {
  anim().PortraitAnimMode = 0;
  // Enabled directly, without Start, so the two ticks in 400 ms are the timer's own work.
  g().Ani_Timer.SetEnabled(true);
  Wait(400);
  EXPECT_EQ(g().Anim.Tick, 2);
  EXPECT_EQ(g().ImageBa, Bitmap(800, 600, Black));
}

// Only the first opponent has frame pictures; other characters' parts draw nothing.
TEST_F(PortraitAnimTest, OpponentsWithoutFramePicturesDrawNothing) {
  // Takes both neighbours of character 1 and one further off. The whole screen is compared once at
  // the end, so a stray pixel from any round fails.
  for (int character : {0, 2, 5}) {
    g().Play.Character = static_cast<uint8_t>(character);
    for (int mode = 1; mode <= 4; ++mode) {
      anim().PortraitAnimMode = mode;
      anim().DrawPortraitFrame();
    }
  }
  EXPECT_EQ(g().ImageBa, Bitmap(800, 600, Black));
}

}  // namespace
}  // namespace tess::test
