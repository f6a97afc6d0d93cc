/*
 * Drives the menu's handlers on a booted game and checks what each changes: settings and captions,
 * timers, dialogs, the script, the pass button's look and the match result. Some tests call a
 * handler directly, others go through Click as the front end would. The later ones cover a game
 * started without its archive, an error thrown in a handler, and the single AfterEvent call that
 * must close an event.
 */
#include <gtest/gtest.h>

#include <functional>

#include "support/GameFixture.h"

namespace tess::test {
namespace {

class MenuCommandsTest : public GameTest {};

TEST_F(MenuCommandsTest, SoundSwitchIgnoresTheItemAlreadyChecked) {
  BootToTitle();
  // A caption the game would not write itself: if the handler went on to set the sound again, it
  // would be overwritten.
  g().BGM_Btn.SetCaption("marker");
  g().ON1Click(g().ON1);
  EXPECT_EQ(g().BGM_Btn.Caption(), "marker") << "ON while ON changes nothing";
  g().ON1Click(g().OFF1);
  EXPECT_TRUE(g().OFF1.Checked());
  EXPECT_FALSE(g().ON1.Checked());
  EXPECT_EQ(g().BGM_Btn.Caption(), "効果音 OFF");
  g().BGM_Btn.SetCaption("marker");
  g().ON1Click(g().OFF1);
  EXPECT_EQ(g().BGM_Btn.Caption(), "marker");
}

TEST_F(MenuCommandsTest, BackStopsEveryTimerOfTheScreenItLeaves) {
  BootToTitle();
  g().Screens.SetScreen(ScreenState::Gallery);
  FinishTransition();
  // Turned on by force, so the test doesn't depend on which of them the gallery really uses.
  for (Timer* t : {&g().CG_Timer, &g().Ani_Timer, &g().Text_Timer, &g().Game_Timer, &g().Koma_Timer})
    t->SetEnabled(true);
  g().Koma.Step = 1;
  g().ReSet_BtnClick(g().ReSet_Btn);
  for (Timer* t : {&g().CG_Timer, &g().Ani_Timer, &g().Text_Timer, &g().Game_Timer, &g().Koma_Timer})
    EXPECT_FALSE(t->Enabled()) << t->Name();
  EXPECT_EQ(g().Koma.Step, 0);
  EXPECT_EQ(g().Screens.CurrentScreen(), ScreenState::Title);
}

TEST_F(MenuCommandsTest, DialogsAreRefusedDuringTransitionsAndCgScrolls) {
  Boot();
  // Boot returns while the logo's transition still runs, which is the state this refusal needs.
  g().Mes_BtnClick(g().Mes_Btn);
  EXPECT_TRUE(host.Dialogs.empty()) << "the logo's transition runs";
  FinishTransition(3000);
  g().CG_Timer.SetEnabled(true);
  g().About_BtnClick(g().About_Btn);
  g().Mes_BtnClick(g().Mes_Btn);
  EXPECT_TRUE(host.Dialogs.empty());
  g().CG_Timer.SetEnabled(false);
  g().About_BtnClick(g().About_Btn);
  g().Mes_BtnClick(g().Mes_Btn);
  // Just the last two calls appear, so a refused dialog is dropped and not kept for later.
  EXPECT_EQ(host.Dialogs, (std::vector<DialogId>{DialogId::AboutBox, DialogId::Mes_Form}));
}

TEST_F(MenuCommandsTest, ExitClosesTheWindowAndCloseStopsTheTimers) {
  BootToTitle();
  g().Exit_BtnClick(g().Exit_Btn);
  EXPECT_EQ(host.CloseRequests, 1);
  g().Text_Timer.SetEnabled(true);
  g().Koma_Timer.SetEnabled(true);
  g().FormClose();
  for (Timer* t : g().Timers()) EXPECT_FALSE(t->Enabled()) << t->Name();
  // Closing also lets go of the back buffer and the script, so nothing may draw or read a line
  // after it.
  EXPECT_EQ(g().BackBuffer, nullptr);
  EXPECT_EQ(g().ScriptLines, nullptr);
}

TEST_F(MenuCommandsTest, ReloadingTheScriptKeepsOnlyTheNewLines) {
  archive.SetScript("first\nsecond");
  BootToTitle();
  EXPECT_EQ(g().ScriptLines->Count(), 2);
  archive.SetScript("only");
  // The game is already running, so the changed script has to be written to the archive file
  // before Text_Btn can read it again.
  archive.Write();
  g().Text_BtnClick(g().Text_Btn);
  ASSERT_EQ(g().ScriptLines->Count(), 1);
  EXPECT_EQ(g().ScriptLines->Get(0), "only");
}

TEST_F(MenuCommandsTest, HiddenPassItemAlternatesThePassButtonsLook) {
  // Each pixel's colour tells its place in the picture, so a pixel on the screen shows which part
  // of picture 10 was copied there.
  archive.SetPicture(10, CoordinatePicture(146, 158));
  BootToTitle();
  g().Pass_BtnClick(g().Pass_Btn);
  EXPECT_EQ(g().ImageBa.Pixel(429, 558), CoordinateColour(0, 106));
  EXPECT_EQ(g().ImageBa.Pixel(113, 547), CoordinateColour(54, 106)) << "the player's pass marker";
  EXPECT_EQ(g().ImageBa.Pixel(616, 547), CoordinateColour(54, 106)) << "the computer's pass marker";
  g().Pass_BtnClick(g().Pass_Btn);
  // The other look is taken 18 rows further down the picture, at 124 instead of 106.
  EXPECT_EQ(g().ImageBa.Pixel(429, 558), CoordinateColour(0, 124));
  g().Pass_BtnClick(g().Pass_Btn);
  EXPECT_EQ(g().ImageBa.Pixel(429, 558), CoordinateColour(0, 106)) << "and back";
}

// The hidden result items finish "the match" from wherever they are clicked. Off the match
// screen the result is kept but not drawn, and Game_Timer comes to rest after it.
struct ResultItem {
  // A pointer to member, because the parameters are made before any form exists; the test applies
  // it to its own game.
  MenuItem TXP_Form::*item;
  MatchResult result;
};

class ResultItemOffTheMatchTest : public GameTest, public ::testing::WithParamInterface<ResultItem> {};

TEST_P(ResultItemOffTheMatchTest, KeepsTheResultDrawsNothingAndStopsGameTimer) {
  BootToTitle();
  // A copy, taken before the click, to compare the whole screen with afterwards.
  const Bitmap title = g().ImageBa;
  g().Click(g().*GetParam().item);
  // Gives Game_Timer time to run out, so the checks see where it comes to rest.
  Wait(1000);
  EXPECT_EQ(g().Match.MatchResult, GetParam().result);
  EXPECT_EQ(g().Match.MatchPhase, MatchPhase::ResultShown);
  EXPECT_FALSE(g().Game_Timer.Enabled());
  EXPECT_TRUE(g().ImageBa == title) << "nothing of the match is drawn over the title";
  EXPECT_EQ(g().Screens.CurrentScreen(), ScreenState::Title);
}

// Two of the four items end in the same result, Lost.
INSTANTIATE_TEST_SUITE_P(Items, ResultItemOffTheMatchTest,
                         ::testing::Values(ResultItem{&TXP_Form::Game_Btn1, MatchResult::WonClearly}, ResultItem{&TXP_Form::Game_Btn4, MatchResult::WonNarrowly},
                                           ResultItem{&TXP_Form::Game_Btn3, MatchResult::Lost}, ResultItem{&TXP_Form::Game_Btn2, MatchResult::Lost}));

// The Settings menu shows the settings record from the start, before any click has changed it.
TEST_F(MenuCommandsTest, TheSettingsMenuShowsTheSettingsFromTheStart) {
  Boot();
  EXPECT_EQ(g().ON1.Checked(), g().Settings.SoundOn);
  EXPECT_NE(g().OFF1.Checked(), g().Settings.SoundOn);
  EXPECT_EQ(g().BGM_Btn.Caption(), g().Settings.SoundOn ? "効果音 ON" : "効果音 OFF");
  for (const MenuItem* speed : {&g().CG_H, &g().CG_F, &g().CG_O}) {
    // An item's Tag holds the CgSpeed value it stands for, so the checked item must be the one
    // whose Tag equals the setting.
    const bool current = speed->Tag == static_cast<int>(g().Settings.CgSpeed);
    EXPECT_EQ(speed->Checked(), current) << speed->Name;
    if (current) {
      EXPECT_EQ(g().CG_Btn.Caption(), "CG " + speed->Caption());
    }
  }
}

class MissingArchiveTest : public GameTest {
 protected:
  // Creates the form without writing an archive first, where the other tests call Boot or
  // BootToTitle.
  void SetUp() override {
    game = std::make_unique<TXP_Form>(host, clock);
    game->FormCreate();
  }
};

TEST_F(MissingArchiveTest, ShowsTheMessageAndABlankWindowThatStillAnswersItsMenu) {
  EXPECT_EQ(host.Messages, std::vector<std::string>{"ファイルが足りません\n"});
  EXPECT_EQ(g().ArchiveMissing(), 1);
  EXPECT_FALSE(g().ImageBaVisible);
  EXPECT_FALSE(g().Cha_Timer.Enabled());
  // These items stay enabled but must do nothing: Cha_Timer is still off after five seconds, so no
  // screen change has begun.
  for (MenuItem* item : {&g().Start_Btn, &g().ReStart_Btn, &g().ReSet_Btn}) {
    EXPECT_TRUE(item->Enabled());
    g().Click(*item);
  }
  Wait(5000);
  // The missing archive was told through Messages, so Errors stays empty until the reload below
  // fails.
  EXPECT_TRUE(host.Errors.empty());
  EXPECT_FALSE(g().Cha_Timer.Enabled());
  g().Click(g().OFF1);
  EXPECT_TRUE(g().OFF1.Checked());
  g().Click(g().CG_O);
  EXPECT_TRUE(g().CG_O.Checked());
  g().Click(g().About_Btn);
  EXPECT_EQ(host.Dialogs.size(), 1u);
  g().Click(g().Text_Btn);
  EXPECT_EQ(host.Errors.size(), 1u) << "reloading the script is refused with a message";
  g().Click(g().Exit_Btn);
  EXPECT_EQ(host.CloseRequests, 1);
  // Closing has to work too when no archive was ever opened.
  g().FormClose();
}

TEST_F(GameTest, AnErrorInAHandlerIsReportedAndTheGameGoesOn) {
  BootToTitle();
  // The archive goes away while the game runs, so the reload fails, yet the story can still be
  // started afterwards.
  archive.RemoveArchive();
  g().Click(g().Text_Btn);
  ASSERT_EQ(host.Errors.size(), 1u);
  EXPECT_NE(host.Errors[0].find("kelbo_t.red"), std::string::npos) << host.Errors[0];
  g().Click(g().Start_Btn);
  EXPECT_EQ(g().Screens.CurrentScreen(), ScreenState::Story);
}

// The front end repaints only from AfterEvent, so every kind of event must end in exactly one
// call of it, a failed one included.
TEST_F(GameTest, EveryEventEndsInOneRepaintRequest) {
  BootToTitle();
  int requests = 0;
  // Set after booting, so the events of the start-up are not counted.
  g().AfterEvent = [&requests] { ++requests; };
  const struct {
    const char* event;
    std::function<void()> deliver;
  } events[] = {
      {"press", [&] { g().MouseDown(MouseButton::Left, 400, 300); }},
      {"release", [&] { g().MouseUp(MouseButton::Left, 400, 300); }},
      {"move", [&] { g().MouseMove(10, 10); }},
      {"menu", [&] { g().Click(g().CG_H); }},
      {"tick", [&] { g().Ani_Timer.OnTimer(); }},
      {"failed menu", [&] {
         // This event stands last because the archive is gone after it.
         archive.RemoveArchive();
         g().Click(g().Text_Btn);
       }},
  };
  for (const auto& e : events) {
    // Counted afresh for each event, so that one with two calls can't make up for one with none.
    requests = 0;
    e.deliver();
    EXPECT_EQ(requests, 1) << e.event;
  }
  // Shows that the last event really failed, and so that AfterEvent is called on that path as
  // well.
  EXPECT_EQ(host.Errors.size(), 1u);
}

}  // namespace
}  // namespace tess::test
