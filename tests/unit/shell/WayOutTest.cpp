// After a failed step the player can always leave by 戻る: with any one picture of the archive
// broken, or a script that goes round in a circle, a game played from the title through the story
// into a match is left by 戻る for the title wherever the first failure (or the end of the way)
// finds it.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include "gfx/ArchiveTables.h"
#include "match/MatchFixture.h"

namespace tess::test {
namespace {

const std::vector<uint8_t> Broken = {'B', 'M', 0, 0};  // a BMP cut off inside its header

constexpr const char* Header =
    "bg=1\ncg=2\nmatch=3\nface=5\nportrait=6\njump=8\nroom=0\ngarden=1\nsmile=1\nstand=1\n";
constexpr const char* Story =
    "*op\nbg=garden\n一\nface=smile\n二\n＜\nportrait=stand\n三\n＜\ncg=od02t.bmp\n四\n＜\nmatch=\n1\n";
constexpr const char* Circle = "*op\nbg=room\n一\n＜\njump=\n1\n*end_1\nbg=garden\njump=\n1\n";

struct Damage {
  std::string name;
  int picture = -1, cg = 0;  // the one broken, if any
  const char* scenes = Story;
};

void PrintTo(const Damage& damage, std::ostream* os) { *os << damage.name; }

std::vector<Damage> Damages() {
  std::vector<Damage> damages;
  for (int id = 0; id < ImageCount; ++id) damages.push_back({"picture " + std::to_string(id), id});
  for (int n = 1; n <= CgCount; ++n) damages.push_back({"CG " + std::to_string(n), -1, n});
  damages.push_back({"endings that go round through a wipe", -1, 0, Circle});
  return damages;
}

class WayOutTest : public GameTest, public ::testing::WithParamInterface<Damage> {
 protected:
  // Once any screen change has run out, 戻る is there and leads to the title.
  void LeaveByReset() {
    FinishTransition(10000);
    ASSERT_FALSE(g().Cha_Timer.Enabled()) << "a screen change that never ends keeps the menu away";
    if (g().Screens.CurrentScreen() == ScreenState::Title) return;
    ASSERT_TRUE(g().ReSet_Btn.Enabled()) << ScreenName(g().Screens.CurrentScreen());
    g().Click(g().ReSet_Btn);
    FinishTransition();
    EXPECT_EQ(g().Screens.CurrentScreen(), ScreenState::Title);
  }
  bool Failed() { return !host.Errors.empty() && g().Screens.CurrentScreen() != ScreenState::Title; }
};

TEST_P(WayOutTest, AfterAFailedStepThePlayerCanLeaveByReset) {
  const Damage& damage = GetParam();
  if (damage.picture >= 0) archive.SetPictureBytes(damage.picture, Broken);
  if (damage.cg > 0) archive.SetCgBytes(damage.cg, Broken);
  archive.SetScript(std::string(Header) + IntroScript + damage.scenes);
  BootToTitle();
  host.Errors.clear();  // the title is left by its own buttons
  g().Click(g().Start_Btn);
  for (int step = 0; step < 12 && !Failed(); ++step) {
    FinishTransition(10000);
    if (g().Screens.CurrentScreen() == ScreenState::MatchIntro)
      Click(161 + 26, 215 + 26);  // the left square
    else if (g().Screens.CurrentScreen() != ScreenState::Match)
      Click(700, 100);
    Wait(3000);
  }
  if (host.Errors.empty()) {
    EXPECT_EQ(g().Screens.CurrentScreen(), ScreenState::Match) << "nothing on the way failed";
  }
  LeaveByReset();
}

INSTANTIATE_TEST_SUITE_P(EachDamage, WayOutTest, ::testing::ValuesIn(Damages()),
                         [](const ::testing::TestParamInfo<Damage>& info) {
                           std::string name;
                           for (char c : info.param.name) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

}  // namespace
}  // namespace tess::test
