#pragma once
// The choice screen: up to three options drawn over the story's text window.
namespace tess {

class TXP_Form;

class Choice {
 public:
  explicit Choice(TXP_Form& form) : f(form) {}
  // 1 open, 2 button-down, 3 button-up, 4 leave for the story.
  void ChoiceScreen(int mode);

 private:
  TXP_Form& f;
};

}  // namespace tess
