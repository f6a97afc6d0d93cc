#pragma once
// The choice screen: up to three options drawn over the story's text window.
#include <string>

namespace tess {

class TXP_Form;

class Choice {
 public:
  explicit Choice(TXP_Form& form) : f(form) {}
  // 1 open, 2 button-down, 3 button-up, 4 leave for the story.
  void ChoiceScreen(int mode);

 private:
  void Open();
  void Press();
  void Release();
  // Line ScriptCursor + offset of the open choice block.
  const std::string& BlockLine(int offset) const;
  const std::string& OptionText(int option) const;
  void DrawOption(int option, const std::string& text);
  TXP_Form& f;
};

}  // namespace tess
