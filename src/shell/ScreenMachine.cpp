// How a screen change runs: SetScreen makes the new screen current and starts Cha_Timer at step 0.
// Step 0 composes the screen on BackBuffer while the old one stays visible, steps 1..25 wipe it in
// from the left in 32-pixel bands, and step 26 finishes it on the screen (live buttons, text,
// animations) and gives the menu back. Each step goes to the current screen's object, and every
// screen but the logo runs the steps so: the logo's step 0 draws straight on the screen and
// composes the title, and its step 2 turns into the title's wipe.
#include "shell/ScreenMachine.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "gfx/ArchiveTables.h"
#include "shell/XP_Form.h"
#include "shell/screens/Screens.h"

namespace tess {

namespace {

constexpr int TransitionInterval = 30;

// The characters of UTF-8 text: every byte but those that continue a character.
int CharacterCount(const std::string& text) {
  return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

ScreenMachine::ScreenMachine(TXP_Form& form) : f(form) {
  auto add = [this](ScreenState screen, std::unique_ptr<Screen> object) {
    screens_[static_cast<size_t>(screen)] = std::move(object);
  };
  add(ScreenState::Logo, std::make_unique<screens::Logo>(form));
  add(ScreenState::Title, std::make_unique<screens::Title>(form));
  add(ScreenState::Gallery, std::make_unique<screens::Gallery>(form));
  add(ScreenState::Match, std::make_unique<screens::Match>(form));
  add(ScreenState::Choice, std::make_unique<screens::Choice>(form));
  add(ScreenState::CgShow, std::make_unique<screens::CgShow>(form));
  add(ScreenState::Story, std::make_unique<screens::Story>(form));
  add(ScreenState::EndNotice, std::make_unique<screens::EndNotice>(form));
  add(ScreenState::GalleryView, std::make_unique<screens::GalleryView>(form));
  add(ScreenState::Retry, std::make_unique<screens::Retry>(form));
  add(ScreenState::MatchIntro, std::make_unique<screens::MatchIntro>(form));
  for (auto& object : screens_)
    if (!object) object = std::make_unique<Screen>(form);
}

ScreenMachine::~ScreenMachine() = default;

Screen& ScreenMachine::Current() const { return *screens_[static_cast<size_t>(current_)]; }

void ScreenMachine::SetScreen(ScreenState screen) {
  f.Keys.Forget();
  current_ = screen;
  TransitionControl(TransitionMode::Begin);
}

void ScreenMachine::SwitchWithoutWipe(ScreenState screen) {
  if (screen != current_) f.Keys.Forget();
  current_ = screen;
}

void ScreenMachine::PictureComposed() { TransitionControl(TransitionMode::Begin); }

void ScreenMachine::PageShown(int32_t first, int32_t lineCount, int32_t next) {
  std::vector<std::string> lines;
  int characters = 0;
  for (int32_t line = first; line < first + lineCount; ++line) {
    lines.push_back(f.ScriptLines->Get(line));
    characters += CharacterCount(lines.back());
  }
  f.Backlog.Record(std::move(lines));
  f.Turner.PageShown(first, next, characters);
}

void ScreenMachine::ChoiceReached() {
  SwitchWithoutWipe(ScreenState::Choice);
  Object<screens::Choice>(ScreenState::Choice).Open();
}

// Normally the CgShow transition's composing step prepares the CG. Two transitions never compose:
// the one already running when the CG opens a scene, and one begun in the finishing step of
// another (the CG as the first line after a wipe). In both the CG is prepared here.
void ScreenMachine::CgReached() {
  if (f.Play.SceneNumber >= 0) UpdateProgress(ProgressUpdate::UnlockCurrentCg);
  SwitchWithoutWipe(ScreenState::CgShow);
  if (InComposeOrFinishStep()) f.Cg.ShowCg();
}

void ScreenMachine::ContinuePointReached() { UpdateProgress(ProgressUpdate::AllowContinue); }

// The story has read the scene it goes on with after the match: a continued game starts here.
// Met inside a transition's composing or finishing step (a scene's opening line, or the first
// line after a wipe), the introduction's transition would skip its composing step — no board,
// no hidden pick drawn — so the introduction is composed here then.
void ScreenMachine::MatchReached() {
  UpdateProgress(ProgressUpdate::SaveScene);
  const bool composeNow = InComposeOrFinishStep();
  SetScreen(ScreenState::MatchIntro);
  if (composeNow) ScreenPhase(ScreenPhaseMode::Compose);
}

void ScreenMachine::EndNoticeReached() { SwitchWithoutWipe(ScreenState::EndNotice); }

void ScreenMachine::StoryStopped() { ClearActiveButtons(); }

bool ScreenMachine::MatchOnScreen() const { return current_ == ScreenState::Match; }

void ScreenMachine::IntroductionOver() { SetScreen(ScreenState::Match); }

void ScreenMachine::MatchOver(bool won) { SetScreen(won ? ScreenState::Story : ScreenState::Retry); }

void ScreenMachine::CgShowEnded(bool scrolled) {
  if (scrolled)
    SetScreen(ScreenState::Story);
  else
    SwitchWithoutWipe(ScreenState::Story);
}

bool ScreenMachine::InComposeOrFinishStep() const { return step_ == 0; }

// The tick that runs this adds one to the step, so the wipe starts at step 1.
void ScreenMachine::ContinueAsTitlesWipe() {
  current_ = ScreenState::Title;
  step_ = 0;
  f.Cha_Timer.SetInterval(TransitionInterval);
}

void ScreenMachine::TransitionControl(TransitionMode mode) {
  if (mode == TransitionMode::Begin) {
    for (MenuItem* item : {&f.Start_Btn, &f.ReStart_Btn, &f.ReSet_Btn})
      if (item->Enabled()) item->SetEnabled(false);
    if (f.Ani_Timer.Enabled()) f.Anim.PortraitAnim(AnimControl::Stop);
    if (f.Text_Timer.Enabled()) f.Text_Timer.SetEnabled(false);
    if (f.Game_Timer.Enabled()) f.Game_Timer.SetEnabled(false);
    step_ = 0;
    f.Cha_Timer.SetEnabled(true);
  } else if (mode == TransitionMode::GiveMenuBack) {
    Current().GiveMenuBack();
  }
}

// The step advances even when the step's work raised: otherwise a step that cannot be done (a
// picture that cannot be read) would run again on every tick, with an error each 30 ms, forever.
void ScreenMachine::Cha_TimerTimer() {
  std::exception_ptr failure;
  try {
    Current().TransitionStep(step_);
  } catch (...) {
    failure = std::current_exception();
  }
  ++step_;
  if (failure) std::rethrow_exception(failure);
}

void ScreenMachine::ScreenPhase(ScreenPhaseMode mode) {
  if (mode == ScreenPhaseMode::Compose) {
    Current().Compose();
  } else if (mode == ScreenPhaseMode::Finish) {
    f.Cha_Timer.SetEnabled(false);
    step_ = 0;
    TransitionControl(TransitionMode::GiveMenuBack);
    Current().Finish();
  }
}

void ScreenMachine::ClearActiveButtons() { f.Input.ActiveButtons.fill(0); }

void ScreenMachine::UpdateProgress(ProgressUpdate update) {
  switch (update) {
    case ProgressUpdate::ForgetAll:
      for (int n = 1; n <= CgCount; ++n) f.Progress.CgUnlocked[n] = 0;
      f.Progress.Saved = ContinuePoint{};
      break;
    case ProgressUpdate::ForgetSavedScene: f.Progress.Saved = ContinuePoint{}; break;
    case ProgressUpdate::UnlockCurrentCg: {
      const CgEntry* e = f.Cg.CurrentEntry();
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
    case ProgressUpdate::SaveScene: f.Progress.Saved = {f.Play.SceneNumber, f.Match.Stage, f.Play.Character}; break;
  }
}

void ScreenMachine::ResetOptions() {
  f.Progress.CanContinue = 0;
  f.SetCgSpeed(CgScrollSpeed::Normal);
}

void ScreenMachine::ResetPlayState() {
  f.Play = PlayState{};
  f.Input.PressedButton = 0;
  f.Input.TitleButton = 0;
}

// A game begun afresh keeps no page of the one before in its backlog.
void ScreenMachine::ResetAndStart(StartMode start) {
  f.Backlog.Close();
  f.Backlog.Forget();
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
      f.Play.SceneNumber = f.Progress.Saved.Scene;
      f.Play.Character = f.Progress.Saved.Character;
      f.Match.Stage = f.Progress.Saved.Stage;
      SetScreen(ScreenState::MatchIntro);
      break;
    case StartMode::BackToTitle: SetScreen(ScreenState::Title); break;
  }
}

}  // namespace tess
