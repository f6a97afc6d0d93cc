/*
 * Runs Timers on a VirtualClock, so that every expected tick is an exact number and no test waits.
 * Make or AlsoOnTick sets a handler, SetEnabled starts the period, and Advance moves the time and
 * calls the handlers of the ticks that fall due on the way. The handlers append to ticks_, which
 * the tests compare as a whole, so order, time and number of ticks are all checked. Handlers may
 * change, stop or destroy timers while Advance is still running, and much of the file holds the
 * clock to that.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Timer.h"
#include "platform/VirtualClock.h"

namespace tess {
namespace {

using Tick = std::pair<std::string, int64_t>;
using Ticks = std::vector<Tick>;

// Timers on a virtual clock that log every tick as (timer name, clock time).
class TimerTest : public testing::Test {
 protected:
  Timer& Make(const std::string& name, int interval) {
    timers_.push_back(std::make_unique<Timer>(clock_, name, interval));
    // The timer lives on the heap, so this reference and the handler's stay valid when timers_
    // grows.
    Timer& timer = *timers_.back();
    timer.OnTimer = [this, &timer] { ticks_.emplace_back(timer.Name(), clock_.Now()); };
    return timer;
  }
  // Logs the tick and then runs `then`.
  void AlsoOnTick(Timer& timer, std::function<void()> then) {
    // Replaces the handler from Make, so a tick is logged once, and logs first, so it is on record
    // whatever `then` does to the timers.
    timer.OnTimer = [this, &timer, then] {
      ticks_.emplace_back(timer.Name(), clock_.Now());
      then();
    };
  }

  // Declared before timers_ and so destroyed after them: the timers are built on this clock and
  // must not outlive it.
  VirtualClock clock_;
  std::vector<std::unique_ptr<Timer>> timers_;
  Ticks ticks_;
};

TEST_F(TimerTest, FirstTickComesOneIntervalAfterEnabling) {
  Timer& timer = Make("T", 100);
  clock_.Advance(250);
  EXPECT_TRUE(ticks_.empty());  // disabled at creation
  timer.SetEnabled(true);
  clock_.Advance(99);
  EXPECT_TRUE(ticks_.empty());
  clock_.Advance(1);
  EXPECT_EQ(ticks_, (Ticks{{"T", 350}}));
}

TEST_F(TimerTest, AdvanceRunsEveryDueTickAndStopsAtItsEnd) {
  Timer& timer = Make("T", 30);
  timer.SetEnabled(true);
  clock_.Advance(90);
  EXPECT_EQ(ticks_, (Ticks{{"T", 30}, {"T", 60}, {"T", 90}}));
  EXPECT_EQ(clock_.Now(), 90);
}

TEST_F(TimerTest, EnablingAnEnabledTimerChangesNothing) {
  Timer& timer = Make("T", 100);
  timer.SetEnabled(true);
  clock_.Advance(60);
  timer.SetEnabled(true);
  clock_.Advance(40);
  // A restart at 60 would have moved the tick to 160.
  EXPECT_EQ(ticks_, (Ticks{{"T", 100}}));
}

TEST_F(TimerTest, DisablingAndEnablingAgainRestartsThePeriod) {
  Timer& timer = Make("T", 100);
  timer.SetEnabled(true);
  clock_.Advance(60);
  timer.SetEnabled(false);
  timer.SetEnabled(true);
  clock_.Advance(150);
  EXPECT_EQ(ticks_, (Ticks{{"T", 160}}));
}

TEST_F(TimerTest, SettingTheIntervalRestartsThePeriodEvenWithTheSameValue) {
  Timer& timer = Make("T", 100);
  timer.SetEnabled(true);
  clock_.Advance(60);
  timer.SetInterval(100);
  clock_.Advance(99);
  EXPECT_EQ(ticks_, Ticks{});
  // This brings the clock to 180, past the tick at 160. The interval of 50 then counts from 180,
  // not from that tick, giving 230 and 280.
  clock_.Advance(21);
  timer.SetInterval(50);
  clock_.Advance(100);
  EXPECT_EQ(ticks_, (Ticks{{"T", 160}, {"T", 230}, {"T", 280}}));
}

TEST_F(TimerTest, IntervalOfADisabledTimerCountsFromEnabling) {
  Timer& timer = Make("T", 100);
  timer.SetInterval(40);
  clock_.Advance(10);
  timer.SetEnabled(true);
  clock_.Advance(50);
  // Enabled at 10 with the new interval of 40, so due at 50; the next would be 90, after the end
  // at 60.
  EXPECT_EQ(ticks_, (Ticks{{"T", 50}}));
}

TEST_F(TimerTest, AHandlerMayDisableItself) {
  Timer& timer = Make("T", 100);
  AlsoOnTick(timer, [&] { timer.SetEnabled(false); });
  timer.SetEnabled(true);
  clock_.Advance(500);
  EXPECT_EQ(ticks_, (Ticks{{"T", 100}}));
  EXPECT_FALSE(timer.Enabled());
}

TEST_F(TimerTest, AHandlerMayRetimeItself) {
  Timer& timer = Make("T", 500);
  // The new interval counts from the tick being handled: 500 + 30 = 530, then 560, all within one
  // Advance.
  AlsoOnTick(timer, [&] { timer.SetInterval(30); });
  timer.SetEnabled(true);
  clock_.Advance(560);
  EXPECT_EQ(ticks_, (Ticks{{"T", 500}, {"T", 530}, {"T", 560}}));
}

TEST_F(TimerTest, AHandlerMayRestartItself) {
  Timer& timer = Make("T", 100);
  AlsoOnTick(timer, [&] {
    timer.SetEnabled(false);
    timer.SetEnabled(true);
  });
  timer.SetEnabled(true);
  clock_.Advance(200);
  // Restarting inside the handler must leave one pending tick, not two: 100 appears once and the
  // next is 200.
  EXPECT_EQ(ticks_, (Ticks{{"T", 100}, {"T", 200}}));
}

TEST_F(TimerTest, AHandlerMayStartAndStopOtherTimers) {
  Timer& starter = Make("Starter", 100);
  Timer& started = Make("Started", 50);
  // Started is enabled at 100 in the middle of Advance, which must still pick up its ticks at 150
  // and 200.
  AlsoOnTick(starter, [&] {
    starter.SetEnabled(false);
    started.SetEnabled(true);
  });
  starter.SetEnabled(true);
  clock_.Advance(200);
  EXPECT_EQ(ticks_, (Ticks{{"Starter", 100}, {"Started", 150}, {"Started", 200}}));
}

TEST_F(TimerTest, ATimerStoppedByAnEarlierTickAtTheSameTimeDoesNotFire) {
  Timer& first = Make("First", 100);
  Timer& second = Make("Second", 100);
  // Both are due at 100 and First was created earlier, so Second is stopped when its tick is
  // already due.
  AlsoOnTick(first, [&] { second.SetEnabled(false); });
  first.SetEnabled(true);
  second.SetEnabled(true);
  clock_.Advance(100);
  EXPECT_EQ(ticks_, (Ticks{{"First", 100}}));
}

TEST_F(TimerTest, TicksDueTogetherFireInCreationOrder) {
  Timer& a = Make("A", 100);
  Timer& b = Make("B", 50);
  Timer& c = Make("C", 25);
  // Enabled in the reverse of creation order, so that the order at 100 can come only from
  // creation.
  c.SetEnabled(true);
  b.SetEnabled(true);
  a.SetEnabled(true);
  clock_.Advance(100);
  EXPECT_EQ(ticks_, (Ticks{{"C", 25}, {"B", 50}, {"C", 50}, {"C", 75}, {"A", 100}, {"B", 100}, {"C", 100}}));
}

// The clock must forget a timer that goes away while it runs; under the sanitizer build a tick
// reaching it would be a use after free.
TEST_F(TimerTest, ARunningTimerThatIsDestroyedNeverTicksAgain) {
  Timer& kept = Make("Kept", 100);
  kept.SetEnabled(true);
  {
    Timer gone(clock_, "Gone", 50);
    gone.OnTimer = [this] { ticks_.emplace_back("Gone", clock_.Now()); };
    gone.SetEnabled(true);
    // Gone ticks at 50 and is destroyed at 60 with its next tick, at 100, still pending.
    clock_.Advance(60);
  }
  clock_.Advance(140);
  EXPECT_EQ(ticks_, (Ticks{{"Gone", 50}, {"Kept", 100}, {"Kept", 200}}));
}

TEST_F(TimerTest, AHandlerMayDestroyAnotherTimer) {
  Make("First", 100).SetEnabled(true);
  Make("Second", 100).SetEnabled(true);
  Timer& third = Make("Third", 50);
  AlsoOnTick(third, [&] {
    // Third ticks twice; the size check keeps its second tick from erasing Second as well.
    if (timers_.size() == 3) timers_.erase(timers_.begin());
  });
  third.SetEnabled(true);
  clock_.Advance(100);
  EXPECT_EQ(ticks_, (Ticks{{"Third", 50}, {"Second", 100}, {"Third", 100}}));
}

// The web edition arms one browser timeout for the earliest due tick and sleeps until then.
TEST_F(TimerTest, NextDueIsTheEarliestRunningTimersTick) {
  EXPECT_EQ(clock_.NextDue(), std::nullopt);
  Timer& slow = Make("Slow", 300);
  Timer& fast = Make("Fast", 120);
  slow.SetEnabled(true);
  clock_.Advance(100);
  fast.SetEnabled(true);
  EXPECT_EQ(clock_.NextDue(), 220);
  clock_.Advance(150);
  // At 250 Fast has ticked at 220 and is next due at 340, so Slow's first tick at 300 is now the
  // earliest.
  EXPECT_EQ(clock_.NextDue(), 300);
  slow.SetEnabled(false);
  EXPECT_EQ(clock_.NextDue(), 340);
  fast.SetEnabled(false);
  EXPECT_EQ(clock_.NextDue(), std::nullopt);
}

}  // namespace
}  // namespace tess
