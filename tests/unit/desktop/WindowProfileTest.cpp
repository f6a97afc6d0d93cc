// The window's profile gives each event the repaint that showed it, and leaves out the time a
// modal box held the window.
#include "desktop/WindowProfile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/ThreadCpuTime.h"

namespace tess {
namespace {

// Spends `ms` of the thread's own CPU.
void BurnCpu(int ms) {
  const int64_t end = ThreadCpuNanoseconds() + int64_t{ms} * 1'000'000;
  while (ThreadCpuNanoseconds() < end) {
  }
}

int64_t Number(const Json& report, const std::string& path) {
  const Json* found = report.Find(path);
  EXPECT_NE(found, nullptr) << path;
  return found ? std::stoll(found->Text()) : -1;
}

TEST(WindowProfileTest, EachEventGetsTheRepaintThatShowedIt) {
  WindowProfile profile(true);
  profile.Measure("press", [] {});  // drew nothing: ends with its handler
  profile.Measure("release", [&] { profile.RepaintAsked(); });
  profile.Measure("Cha_Timer Tag 3", [&] { profile.RepaintAsked(); });
  profile.MeasureRepaint([] { BurnCpu(3); });
  profile.Measure("move", [&] { profile.RepaintAsked(); });  // the window closed before its repaint
  const Json report = profile.Report();

  EXPECT_EQ(Number(report, "Events.1.RepaintUs"), 0);
  // (Windows' thread clock ticks in steps of milliseconds, so CPU and wall time are not compared.)
  for (const int event : {2, 3}) EXPECT_GE(Number(report, "Events." + std::to_string(event) + ".RepaintUs"), 3000);
  EXPECT_EQ(report.Find("Events.2.Kind")->String(), "release");
  EXPECT_EQ(Number(report, "Events.2.RepaintUs"), Number(report, "Events.3.RepaintUs"));
  EXPECT_EQ(report.Find("Events.4.Kind")->String(), "move");
  EXPECT_EQ(Number(report, "Events.4.RepaintUs"), 0);
  // The sim's summaries, by kind and over all, of each of the three figures.
  for (const char* part : {"", "WithRepaint.", "ToFlush."}) {
    EXPECT_EQ(Number(report, std::string(part) + "All.Count"), 4) << part;
    EXPECT_EQ(Number(report, std::string(part) + "Handlers.release.Count"), 1) << part;
  }
  EXPECT_GE(Number(report, "WithRepaint.Handlers.release.MaxUs"), 3000);
  EXPECT_LT(Number(report, "Handlers.release.MaxUs"), 3000);
}

TEST(WindowProfileTest, TheTimeABoxHeldTheWindowCountsForNoEventItInterrupted) {
  WindowProfile profile(true);
  profile.Measure("menu Mes_Btn", [&] {
    profile.Blocked();
    BurnCpu(20);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // The box's modal loop lets the timers through: they count for themselves.
    profile.Measure("Text_Timer Tag 1", [] { BurnCpu(5); });
    profile.Unblocked();
  });
  const Json report = profile.Report();
  EXPECT_EQ(report.Find("Events.1.Kind")->String(), "Text_Timer Tag 1");
  EXPECT_GE(Number(report, "Events.1.HandlerUs"), 5000);
  EXPECT_EQ(report.Find("Events.2.Kind")->String(), "menu Mes_Btn");
  EXPECT_LT(Number(report, "Events.2.HandlerUs"), 5000);
  EXPECT_LT(Number(report, "Events.2.WallUs"), 50000);
}

TEST(WindowProfileTest, OffItOnlyRunsTheHandlers) {
  WindowProfile profile(false);
  int ran = 0;
  profile.Measure("press", [&] {
    ++ran;
    profile.RepaintAsked();
  });
  profile.MeasureRepaint([&] { ++ran; });
  EXPECT_EQ(ran, 2);
  EXPECT_EQ(profile.Report().Find("Events.1"), nullptr);
}

}  // namespace
}  // namespace tess
