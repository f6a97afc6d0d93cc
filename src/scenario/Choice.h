#pragma once
// The choice screen: up to three options drawn over the story's text window.
#include <cstdint>
#include <string>

namespace tess {

class TXP_Form;

enum class ChoiceMode : int32_t { Open = 1, Press = 2, Release = 3, LeaveForStory = 4 };

class Choice {
 public:
  explicit Choice(TXP_Form& form) : f(form) {}
  void ChoiceScreen(ChoiceMode mode);

 private:
  void Open();
  void Press();
  void Release();
  const std::string& OptionText(int option) const;
  void DrawOption(int option, const std::string& text);
  TXP_Form& f;
};

}  // namespace tess
