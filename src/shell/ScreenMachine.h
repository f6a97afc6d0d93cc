#pragma once
// The screen state machine: which screen is current, the 27-step transition that composes a new
// screen on BackBuffer, wipes it in and finishes it, and the resets of the play state.
#include "shell/ScreenState.h"

namespace tess {

class TXP_Form;

class ScreenMachine {
 public:
  explicit ScreenMachine(TXP_Form& form) : f(form) {}

  ScreenState CurrentScreen = ScreenState::Logo;

  void SetScreen(ScreenState screen);
  void TransitionControl(int mode);
  void Cha_TimerTimer();
  void ScreenPhase(int mode);
  void ClearActiveButtons();
  void UpdateProgress(int mode);
  void ResetOptions();
  void ResetPlayState(int mode);
  void ResetAndStart(int mode);

 private:
  void ComposeCurrentScreen();
  void FinishCurrentScreen();
  TXP_Form& f;
};

}  // namespace tess
