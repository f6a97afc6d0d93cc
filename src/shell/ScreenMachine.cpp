// How a screen change runs: SetScreen makes the new screen current and starts Cha_Timer at step 0.
// Step 0 composes the screen on BackBuffer while the old one stays visible, steps 1..25 wipe it in
// from the left in 32-pixel bands, and step 26 finishes it on the screen (live buttons, text,
// animations) and gives the menu back. The logo is the one exception: its step 0 draws straight
// on the screen and composes the title, and its step 2 turns into the title's wipe.
#include "shell/ScreenMachine.h"

#include <exception>

#include "gfx/ArchiveTables.h"
#include "shell/XP_Form.h"

namespace tess {

void ScreenMachine::SetScreen(ScreenState screen) {
  current_ = screen;
  TransitionControl(TransitionMode::Begin);
}

void ScreenMachine::SwitchWithoutWipe(ScreenState screen) { current_ = screen; }

bool ScreenMachine::InComposeOrFinishStep() const { return f.Cha_Timer.Tag == 0; }

void ScreenMachine::TransitionControl(TransitionMode mode) {
  if (mode == TransitionMode::Begin) {
    for (MenuItem* item : {&f.Start_Btn, &f.ReStart_Btn, &f.ReSet_Btn})
      if (item->Enabled()) item->SetEnabled(false);
    if (f.Ani_Timer.Enabled()) f.Anim.PortraitAnim(AnimControl::Stop);
    if (f.Text_Timer.Enabled()) f.Text_Timer.SetEnabled(false);
    if (f.Game_Timer.Enabled()) f.Game_Timer.SetEnabled(false);
    f.Cha_Timer.Tag = 0;
    f.Cha_Timer.SetEnabled(true);
  } else if (mode == TransitionMode::GiveMenuBack) {
    if (current_ == ScreenState::Title) {
      f.Start_Btn.SetEnabled(true);
      if (f.Progress.CanContinue == 1) f.ReStart_Btn.SetEnabled(true);
    } else {
      f.ReSet_Btn.SetEnabled(true);
    }
  }
}

// The step advances even when the step's work raised: otherwise a step that cannot be done (a
// picture that cannot be read) would run again on every tick, with an error each 30 ms, forever.
void ScreenMachine::Cha_TimerTimer() {
  std::exception_ptr failure;
  try {
    const int step = f.Cha_Timer.Tag;
    if (current_ == ScreenState::Logo) {
      if (step == 0) {
        ScreenPhase(ScreenPhaseMode::Compose);
      } else if (step == 2) {
        current_ = ScreenState::Title;
        f.Cha_Timer.Tag = 0;
        f.Cha_Timer.SetInterval(30);
      }
    } else if (step == 0) {
      ScreenPhase(ScreenPhaseMode::Compose);
    } else if (step == 26) {
      ScreenPhase(ScreenPhaseMode::Finish);
    } else {
      f.Gfx.WipeStep(step);
    }
  } catch (...) {
    failure = std::current_exception();
  }
  f.Cha_Timer.Tag = f.Cha_Timer.Tag + 1;
  if (failure) std::rethrow_exception(failure);
}

void ScreenMachine::ScreenPhase(ScreenPhaseMode mode) {
  if (mode == ScreenPhaseMode::Compose) {
    ComposeCurrentScreen();
  } else if (mode == ScreenPhaseMode::Finish) {
    f.Cha_Timer.SetEnabled(false);
    f.Cha_Timer.Tag = 0;
    TransitionControl(TransitionMode::GiveMenuBack);
    FinishCurrentScreen();
  }
}

void ScreenMachine::ComposeCurrentScreen() {
  switch (current_) {
    case ScreenState::Logo: f.Menus.LogoScreen(); break;
    case ScreenState::Title: f.Menus.TitleScreen(TitleMode::Compose); break;
    case ScreenState::Gallery: f.Menus.GalleryScreen(GalleryMode::ComposeGallery); break;
    case ScreenState::Match: f.MatchPlay.MatchScreen(MatchScreenMode::Compose); break;
    case ScreenState::CgShow: f.Cg.ShowCg(); break;
    case ScreenState::Story: f.Story.RunScript(SceneStart); break;
    case ScreenState::GalleryView: f.Menus.GalleryScreen(GalleryMode::ComposeView); break;
    case ScreenState::Retry: f.Menus.RetryScreen(RetryMode::Compose); break;
    case ScreenState::MatchIntro: f.Intro.MatchIntroStep(IntroMode::Compose); break;
    case ScreenState::Choice:
    case ScreenState::EndNotice: break;
  }
}

void ScreenMachine::FinishCurrentScreen() {
  switch (current_) {
    case ScreenState::Title: f.Menus.TitleScreen(TitleMode::Finish); break;
    case ScreenState::Match: f.MatchPlay.MatchScreen(MatchScreenMode::Finish); break;
    case ScreenState::CgShow: f.CG_Timer.SetEnabled(true); break;
    case ScreenState::Story:
      if (f.Cg.ViewedFromGallery())
        f.Menus.GalleryScreen(GalleryMode::BackToView);
      else
        f.Story.ShowTextPage(PageIndent::Full);
      break;
    case ScreenState::EndNotice: f.Menus.EndNoticeScreen(EndNoticeMode::Finish); break;
    case ScreenState::GalleryView: f.Menus.GalleryScreen(GalleryMode::FinishView); break;
    case ScreenState::Retry: f.Menus.RetryScreen(RetryMode::Finish); break;
    case ScreenState::MatchIntro: f.Intro.MatchIntroStep(IntroMode::Finish); break;
    case ScreenState::Logo:
    case ScreenState::Gallery:
    case ScreenState::Choice: break;
  }
}

void ScreenMachine::ClearActiveButtons() { f.Input.ActiveButtons.fill(0); }

void ScreenMachine::UpdateProgress(ProgressUpdate update) {
  switch (update) {
    case ProgressUpdate::ForgetAll:
      for (int n = 1; n <= CgCount; ++n) f.Progress.CgUnlocked[n] = 0;
      f.SavedScene = 0;
      break;
    case ProgressUpdate::ForgetSavedScene: f.SavedScene = 0; break;
    case ProgressUpdate::UnlockCurrentCg: {
      const CgEntry* e = f.CurrentCgEntry();
      if (!e) break;
      f.Progress.CgUnlocked[f.Play.CurrentCg] = 1;
      if (e->Alternate != 0) {
        const int k = FindCgByNumber(f.CgEntries, e->Alternate);
        if (k >= 1 && k <= CgCount) f.Progress.CgUnlocked[k] = 1;
      }
      break;
    }
    case ProgressUpdate::AllowContinue:
      if (f.Progress.CanContinue == 0) f.Progress.CanContinue = 1;
      break;
    case ProgressUpdate::SaveScene: f.SavedScene = f.Play.SceneNumber; break;
  }
}

void ScreenMachine::ResetOptions() {
  f.Cg.CgSpeed = 2;
  f.Progress.CanContinue = 0;
  f.Cg.SetCgSpeed(f.Cg.CgSpeed);
}

void ScreenMachine::ResetPlayState() { f.Play = PlayState{}; }

void ScreenMachine::ResetAndStart(StartMode start) {
  ResetPlayState();
  ClearActiveButtons();
  f.MatchPlay.ResetMatch(MatchReset::NewGame);
  f.Story.IntroFaceShown = 0;
  f.Cg.SetViewedFromGallery(false);
  switch (start) {
    case StartMode::Boot:
      UpdateProgress(ProgressUpdate::ForgetAll);
      current_ = ScreenState::Logo;
      f.Cg.CgScrollX = 0;
      f.Cg.CgScrollY = 0;
      break;
    case StartMode::NewGame:
      UpdateProgress(ProgressUpdate::ForgetSavedScene);
      SetScreen(ScreenState::Story);
      break;
    case StartMode::Continue:
      ResetOptions();
      f.MatchPlay.ResetMatch(MatchReset::Continue);
      SetScreen(ScreenState::MatchIntro);
      break;
    case StartMode::BackToTitle: SetScreen(ScreenState::Title); break;
  }
}

}  // namespace tess
