/*
 * Checks the changes between screens on the virtual clock, down to single Cha_Timer ticks. A
 * change composes the next picture in BackBuffer, wipes it onto ImageBa in 25 steps and ends with
 * a finishing step, after which the menu items that suit the screen are enabled. Other tests fix
 * what a change stops, how a failing step is handled, and which progress outlives a new game, a
 * continue or a boot.
 */
#include <gtest/gtest.h>

#include "support/GameFixture.h"

namespace tess::test {
namespace {

class ScreenMachineTest : public GameTest {};

TEST_F(ScreenMachineTest, LogoThenTitleWipedInOverTwentyFiveSteps) {
  Boot();
  Wait(499);
  EXPECT_EQ(g().ImageBa.Pixel(0, 0), White) << "nothing is drawn before the first tick";
  Wait(1);
  EXPECT_EQ(g().ImageBa.Pixel(0, 0), TinyArchive::DefaultColour(1)) << "logo background at 500 ms";
  EXPECT_EQ(g().ImageBa.Pixel(250, 270), TinyArchive::DefaultColour(0)) << "logo picture at (250, 270)";
  EXPECT_EQ(g().BackBuffer->Pixel(0, 0), TinyArchive::DefaultColour(5)) << "title composed behind the logo";
  // 500 + 999 = 1499 ms after boot the logo is still current; the next millisecond switches to the
  // title, and from then on the timer ticks every 30 ms.
  Wait(999);
  EXPECT_EQ(g().Screens.CurrentScreen(), ScreenState::Logo);
  Wait(1);
  EXPECT_EQ(g().Screens.CurrentScreen(), ScreenState::Title);
  EXPECT_EQ(g().Cha_Timer.Interval(), 30);
  EXPECT_EQ(g().ImageBa.Pixel(0, 0), TinyArchive::DefaultColour(1)) << "the logo stays until the wipe";

  Wait(30);
  EXPECT_EQ(g().ImageBa.Pixel(0, 0), TinyArchive::DefaultColour(5)) << "step 1 copies band 0";
  EXPECT_EQ(g().ImageBa.Pixel(100, 300), TinyArchive::DefaultColour(1));
  // One step has run, so 24 more ticks complete the 25 of the wipe. The screen already looks
  // finished here, but the menu stays off until the tick after it.
  Wait(24 * 30);
  EXPECT_TRUE(*g().BackBuffer == g().ImageBa) << "after step 25 the screen is BackBuffer, pixel for pixel";
  EXPECT_TRUE(g().Cha_Timer.Enabled()) << "the finishing step is still to come";
  EXPECT_FALSE(g().Start_Btn.Enabled());
  Wait(30);
  EXPECT_FALSE(g().Cha_Timer.Enabled());
  EXPECT_TRUE(g().Start_Btn.Enabled());
  EXPECT_FALSE(g().ReStart_Btn.Enabled());
  EXPECT_FALSE(g().ReSet_Btn.Enabled());
}

TEST_F(ScreenMachineTest, MenuFollowsTheScreenAndIsOffDuringTransitions) {
  BootToTitle();
  // With a continue point set, ReStart_Btn is off below because of the transition and not for want
  // of something to continue.
  g().Progress.CanContinue = 1;
  g().Screens.SetScreen(ScreenState::Gallery);
  for (MenuItem* item : {&g().Start_Btn, &g().ReStart_Btn, &g().ReSet_Btn}) EXPECT_FALSE(item->Enabled()) << item->Name;
  // Calls the handler directly, so the command arrives even though its menu item is disabled and
  // must be turned down by the transition check.
  g().Start_BtnClick(g().Start_Btn);
  FinishTransition();
  EXPECT_EQ(g().Screens.CurrentScreen(), ScreenState::Gallery) << "a command during the wipe is dropped, not queued";
  EXPECT_TRUE(g().ReSet_Btn.Enabled());
  EXPECT_FALSE(g().Start_Btn.Enabled());
  g().ReSet_BtnClick(g().ReSet_Btn);
  FinishTransition();
  EXPECT_EQ(g().Screens.CurrentScreen(), ScreenState::Title);
  EXPECT_TRUE(g().Start_Btn.Enabled());
  EXPECT_TRUE(g().ReStart_Btn.Enabled()) << "with CanContinue set";
  EXPECT_EQ(g().Cha_Timer.Interval(), 30) << "the interval stays 30 ms after the logo";
}

TEST_F(ScreenMachineTest, ATransitionBegunInAFinishingStepStartsAtItsWipe) {
  // The story's finish meets a background command at once: the new transition begins inside the
  // finishing step, goes straight to its wipe and reveals what the command drew.
  archive.SetScript("bg=1\nroom=0\ngarden=1\n*op\nbg=room\nbg=garden\n一\n");
  BootToTitle();
  g().Screens.ResetAndStart(StartMode::NewGame);
  // The 27 ticks are one ahead of the wipe, 25 wipe steps and the finishing step, in which the
  // story runs on and meets the second background.
  Wait(27 * 30);
  EXPECT_TRUE(g().Cha_Timer.Enabled());
  EXPECT_EQ(g().Screens.TransitionStep(), 1) << "the new transition continues at step 1";
  FinishTransition();
  EXPECT_EQ(g().ImageBa.Pixel(400, 300), TinyArchive::DefaultColour(13));
}

TEST_F(ScreenMachineTest, AScreenChangeStopsThePromptTheMatchPaceAndTheAnimation) {
  BootToTitle();
  // Switched on by hand, so no story or match has to be played. The clock does not move before the
  // checks, which means SetScreen itself must stop these timers, not a later tick.
  for (Timer* t : {&g().Ani_Timer, &g().Text_Timer, &g().Game_Timer}) t->SetEnabled(true);
  g().Anim.PortraitAnimMode = 1;
  g().CG_Timer.SetEnabled(true);
  g().Koma_Timer.SetEnabled(true);
  g().Screens.SetScreen(ScreenState::Gallery);
  for (Timer* t : {&g().Ani_Timer, &g().Text_Timer, &g().Game_Timer}) EXPECT_FALSE(t->Enabled()) << t->Name();
  EXPECT_EQ(g().Anim.PortraitAnimMode, 0);
  EXPECT_TRUE(g().CG_Timer.Enabled()) << "left alone";
  EXPECT_TRUE(g().Koma_Timer.Enabled()) << "left alone";
}

TEST_F(ScreenMachineTest, AStepThatFailsIsReportedOnceAndTheTransitionRunsToItsEnd) {
  archive.SetCgBytes(1, {'B', 'M', 0, 0});  // a truncated BMP
  BootToTitle();
  g().Play.CurrentCg = 1;
  g().Screens.SetScreen(ScreenState::CgShow);
  // Errors is not cleared after boot, so the single report covers the whole run. A step tried
  // again on every tick would add more reports, and a transition stuck on it would leave Cha_Timer
  // enabled.
  FinishTransition(5000);
  EXPECT_FALSE(g().Cha_Timer.Enabled());
  EXPECT_EQ(host.Errors.size(), 1u);
}

TEST_F(ScreenMachineTest, ContinueStartsTheSavedMatchWithNormalSpeedAndClearsTheFlag) {
  BootToTitle();
  g().Progress.CanContinue = 1;
  // In the order scene, stage, character. The stage and retries set below differ from what is
  // expected, so the checks show that continuing overwrites both: stage 4 becomes the saved 3, and
  // 0 retries become 3.
  g().Progress.Saved = {7, 3, 2};
  g().SetCgSpeed(CgScrollSpeed::Slow);
  g().Match.Stage = 4;
  g().Match.RetriesLeft = 0;
  g().ReStart_BtnClick(g().ReStart_Btn);
  EXPECT_EQ(g().Screens.CurrentScreen(), ScreenState::MatchIntro);
  EXPECT_EQ(g().Progress.CanContinue, 0);
  EXPECT_EQ(g().Settings.CgSpeed, CgScrollSpeed::Normal);
  EXPECT_TRUE(g().CG_F.Checked());
  EXPECT_EQ(g().Match.Stage, 3);
  EXPECT_EQ(g().Match.RetriesLeft, 3);
  EXPECT_EQ(g().Play.SceneNumber, 7);
  EXPECT_EQ(g().Play.Character, 2);
}

TEST_F(ScreenMachineTest, AMatchStepRecordsTheContinuePointAndANewGameForgetsIt) {
  BootToTitle();
  g().Screens.ResetAndStart(StartMode::NewGame);
  FinishTransition();
  g().Play.SceneNumber = 5;
  g().Play.Character = 2;
  g().Match.Stage = 4;
  g().Screens.MatchReached();
  EXPECT_EQ(g().Progress.Saved.Scene, 5);
  EXPECT_EQ(g().Progress.Saved.Stage, 4);
  EXPECT_EQ(g().Progress.Saved.Character, 2);
  // Each menu command has to wait for the running transition to end, since one given during a wipe
  // is dropped.
  FinishTransition();
  g().ReSet_BtnClick(g().ReSet_Btn);
  FinishTransition();
  g().Start_BtnClick(g().Start_Btn);
  // Checked straight after the click: the saved point goes back to scene 0, stage 1 when the new
  // game starts, not when it reaches its first match.
  EXPECT_EQ(g().Progress.Saved.Scene, 0);
  EXPECT_EQ(g().Progress.Saved.Stage, 1);
}

TEST_F(ScreenMachineTest, UnlockedCgsAndTheContinueFlagSurviveNewGamesAndReturnsToTheTitle) {
  BootToTitle();
  g().Progress.CgUnlocked[2] = 1;
  g().Progress.CanContinue = 1;
  g().Story.IntroFaceShown = 1;
  g().Screens.ResetAndStart(StartMode::NewGame);
  EXPECT_EQ(g().Progress.CanContinue, 1);
  // Story state is cleared by a new game, unlike the progress around it.
  EXPECT_EQ(g().Story.IntroFaceShown, 0);
  FinishTransition();
  g().ReSet_BtnClick(g().ReSet_Btn);
  FinishTransition();
  EXPECT_EQ(g().Progress.CgUnlocked[2], 1);
  g().Screens.ResetAndStart(StartMode::Boot);
  EXPECT_EQ(g().Progress.CgUnlocked[2], 0) << "only a boot clears them";
}

TEST_F(ScreenMachineTest, UnlockingACgAlsoUnlocksTheEntryOfItsAlternate) {
  BootToTitle();
  // Entry 1 names 4 as its alternate, so one unlock sets flags 1 and 4; flag 2 shows that
  // neighbours stay locked.
  g().CgEntries[1].Alternate = 4;
  g().Play.CurrentCg = 1;
  g().Screens.UpdateProgress(ProgressUpdate::UnlockCurrentCg);
  EXPECT_EQ(g().Progress.CgUnlocked[1], 1);
  EXPECT_EQ(g().Progress.CgUnlocked[4], 1);
  EXPECT_EQ(g().Progress.CgUnlocked[2], 0);
}

}  // namespace
}  // namespace tess::test
