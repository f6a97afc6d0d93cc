/*
 * Doubles the caption's own '&' characters before adding the mnemonic's, which must stay single to
 * work as a mark.
 */
#include "shell/MenuText.h"

#include "platform/MenuItem.h"

namespace tess {

std::string MenuBarText(const MenuItem& item) {
  std::string text;
  for (char c : item.Caption()) {
    if (c == '&') text += '&';
    text += c;
  }
  if (item.Name == "Game") return "&" + text;
  if (item.Name == "Set_Btn") return text + "(&S)";
  if (item.Name == "Help_Btn") return text + "(&H)";
  return text;
}

}  // namespace tess
