#pragma once
// The screen state machine: which screen is current, the 27-step transition that composes a new
// screen on BackBuffer, wipes it in and finishes it, and the resets of the play state. It owns
// one Screen object per ScreenState and is the only place that changes the current screen.
#include <array>
#include <memory>

#include "gfx/CgPresentation.h"
#include "match/MatchEvents.h"
#include "scenario/StoryEvents.h"
#include "shell/ScreenState.h"

namespace tess {

class TXP_Form;
class Screen;

enum class TransitionMode : int32_t {
  Begin = 0,         // a transition of the current screen starts at its composing step
  GiveMenuBack = 1,  // after the finishing step: the Game menu's commands for this screen
};
enum class ScreenPhaseMode : int32_t { Compose = 0, Finish = 1 };
enum class ProgressUpdate : int32_t {
  ForgetAll = 0,         // a new game: every CG locked again, no saved scene
  ForgetSavedScene = 1,
  UnlockCurrentCg = 3,   // the current CG and its alternate
  AllowContinue = 4,
  SaveScene = 5,
};
enum class StartMode : int32_t { Boot = 0, NewGame = 1, Continue = 2, BackToTitle = 3 };

// The story, the match and the CG show report what happened (the events below); the machine and
// the screen objects decide where the player goes.
class ScreenMachine final : public StoryEvents, public MatchEvents, public CgShowEvents {
 public:
  explicit ScreenMachine(TXP_Form& form);
  ~ScreenMachine();

  // StoryEvents.
  void PictureComposed() override;
  void PageShown(int32_t first, int32_t lineCount, int32_t next) override;
  void ChoiceReached() override;
  void CgReached() override;
  void ContinuePointReached() override;
  void MatchReached() override;
  void EndNoticeReached() override;
  void StoryStopped() override;
  // MatchEvents.
  bool MatchOnScreen() const override;
  void IntroductionOver() override;
  void MatchOver(bool won) override;
  // CgShowEvents: a CG that does not scroll ends inside its show's composing step, whose wipe
  // then goes on as the story's; after a scroll the story is wiped in afresh.
  void CgShowEnded(bool scrolled) override;

  ScreenState CurrentScreen() const { return current_; }
  // The step the transition has come to: 0 composes, 1..25 wipe, 26 finishes; it rests at 1.
  int TransitionStep() const { return step_; }
  // The object of the current screen, which every transition step, pointer event and button
  // drawing goes to.
  Screen& Current() const;
  // The object of `screen`, as its own class (shell/screens/Screens.h).
  template <typename ScreenClass>
  ScreenClass& Object(ScreenState screen) const {
    return static_cast<ScreenClass&>(*screens_[static_cast<size_t>(screen)]);
  }
  // The screen changes with a transition: composed, wiped in, finished.
  void SetScreen(ScreenState screen);
  // The screen changes at once, for the few places whose caller has already drawn the screen (or
  // draws it now) and wants no wipe.
  void SwitchWithoutWipe(ScreenState screen);
  // True inside a transition's composing step (step 0) or its finishing step (the step just set
  // back to 0). A transition begun now continues at step 1, as Cha_TimerTimer adds one after the
  // step it ran; a finished transition rests at step 1, so outside transitions this is false.
  bool InComposeOrFinishStep() const;
  // The logo's transition goes on as the title's: the title (composed with the logo) becomes
  // current and its wipe begins at the next tick.
  void ContinueAsTitlesWipe();
  void TransitionControl(TransitionMode mode);
  void Cha_TimerTimer();
  void ScreenPhase(ScreenPhaseMode mode);
  void ClearActiveButtons();
  void UpdateProgress(ProgressUpdate update);
  void ResetOptions();
  void ResetPlayState();
  // The common reset, then one of the four starts.
  void ResetAndStart(StartMode start);

 private:
  TXP_Form& f;
  ScreenState current_ = ScreenState::Logo;
  int step_ = 0;
  // By ScreenState value; value 9, which no screen has, gets a screen that does nothing.
  std::array<std::unique_ptr<Screen>, 12> screens_;
};

}  // namespace tess
