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
  CurrentScreen = screen;
  TransitionControl(0);
}

void ScreenMachine::TransitionControl(int mode) {
  if (mode == 0) {
    for (MenuItem* item : {&f.Start_Btn, &f.ReStart_Btn, &f.ReSet_Btn})
      if (item->Enabled()) item->SetEnabled(false);
    if (f.Ani_Timer.Enabled()) f.Anim.PortraitAnim(0);
    if (f.Text_Timer.Enabled()) f.Text_Timer.SetEnabled(false);
    if (f.Game_Timer.Enabled()) f.Game_Timer.SetEnabled(false);
    f.Cha_Timer.Tag = 0;
    f.Cha_Timer.SetEnabled(true);
  } else if (mode == 1) {
    if (CurrentScreen == ScreenState::Title) {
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
    if (CurrentScreen == ScreenState::Logo) {
      if (step == 0) {
        ScreenPhase(0);
      } else if (step == 2) {
        CurrentScreen = ScreenState::Title;
        f.Cha_Timer.Tag = 0;
        f.Cha_Timer.SetInterval(30);
      }
    } else if (step == 0) {
      ScreenPhase(0);
    } else if (step == 26) {
      ScreenPhase(1);
    } else {
      f.Gfx.WipeStep(step);
    }
  } catch (...) {
    failure = std::current_exception();
  }
  f.Cha_Timer.Tag = f.Cha_Timer.Tag + 1;
  if (failure) std::rethrow_exception(failure);
}

void ScreenMachine::ScreenPhase(int mode) {
  if (mode == 0) {
    ComposeCurrentScreen();
  } else if (mode == 1) {
    f.Cha_Timer.SetEnabled(false);
    f.Cha_Timer.Tag = 0;
    TransitionControl(1);
    FinishCurrentScreen();
  }
}

void ScreenMachine::ComposeCurrentScreen() {
  switch (CurrentScreen) {
    case ScreenState::Logo: f.Menus.LogoScreen(); break;
    case ScreenState::Title: f.Menus.TitleScreen(0); break;
    case ScreenState::Gallery: f.Menus.GalleryScreen(0); break;
    case ScreenState::Match: f.MatchPlay.MatchScreen(0); break;
    case ScreenState::CgShow: f.Cg.ShowCg(); break;
    case ScreenState::Story: f.Story.RunScript(0); break;
    case ScreenState::GalleryView: f.Menus.GalleryScreen(4); break;
    case ScreenState::Retry: f.Menus.RetryScreen(0); break;
    case ScreenState::MatchIntro: f.Intro.MatchIntroStep(0); break;
    case ScreenState::Choice:
    case ScreenState::EndNotice: break;
  }
}

void ScreenMachine::FinishCurrentScreen() {
  switch (CurrentScreen) {
    case ScreenState::Title: f.Menus.TitleScreen(1); break;
    case ScreenState::Match: f.MatchPlay.MatchScreen(1); break;
    case ScreenState::CgShow: f.CG_Timer.SetEnabled(true); break;
    case ScreenState::Story:
      if (f.CG_Timer.Tag == 1)
        f.Menus.GalleryScreen(9);
      else
        f.Story.ShowTextPage(0);
      break;
    case ScreenState::EndNotice: f.Menus.EndNoticeScreen(1); break;
    case ScreenState::GalleryView: f.Menus.GalleryScreen(5); break;
    case ScreenState::Retry: f.Menus.RetryScreen(1); break;
    case ScreenState::MatchIntro: f.Intro.MatchIntroStep(1); break;
    case ScreenState::Logo:
    case ScreenState::Gallery:
    case ScreenState::Choice: break;
  }
}

void ScreenMachine::ClearActiveButtons() { f.Input.ActiveButtons.fill(0); }

void ScreenMachine::UpdateProgress(int mode) {
  switch (mode) {
    case 0:
      for (int n = 1; n <= CgCount; ++n) f.Progress.CgUnlocked[n] = 0;
      f.SavedScene = 0;
      break;
    case 1: f.SavedScene = 0; break;
    case 3: {
      const CgEntry* e = f.CurrentCgEntry();
      if (!e) break;
      f.Progress.CgUnlocked[f.Play.CurrentCg] = 1;
      if (e->Alternate != 0) {
        const int k = FindCgByNumber(f.CgEntries, e->Alternate);
        if (k >= 1 && k <= CgCount) f.Progress.CgUnlocked[k] = 1;
      }
      break;
    }
    case 4:
      if (f.Progress.CanContinue == 0) f.Progress.CanContinue = 1;
      break;
    case 5: f.SavedScene = f.Play.SceneNumber; break;
    default: break;
  }
}

void ScreenMachine::ResetOptions() {
  f.Cg.CgSpeed = 2;
  f.Progress.CanContinue = 0;
  f.Cg.SetCgSpeed(f.Cg.CgSpeed);
}

void ScreenMachine::ResetPlayState(int mode) {
  if (mode != 0) return;
  f.Play = PlayState{};
}

void ScreenMachine::ResetAndStart(int mode) {
  ResetPlayState(0);
  ClearActiveButtons();
  f.MatchPlay.ResetMatch(0);
  f.Story.IntroFaceShown = 0;
  f.CG_Timer.Tag = 0;
  switch (mode) {
    case 0:
      UpdateProgress(0);
      CurrentScreen = ScreenState::Logo;
      f.Cg.CgScrollX = 0;
      f.Cg.CgScrollY = 0;
      break;
    case 1:
      UpdateProgress(1);
      SetScreen(ScreenState::Story);
      break;
    case 2:
      ResetOptions();
      f.MatchPlay.ResetMatch(3);
      SetScreen(ScreenState::MatchIntro);
      break;
    case 3: SetScreen(ScreenState::Title); break;
    default: break;
  }
}

}  // namespace tess
