#pragma once
// A menu item's caption as the front ends' menu bars show it, in the '&' syntax both toolkits read:
// a '&' of the caption is doubled, so it shows as itself, and the bar's three menus are marked with
// their mnemonics, Alt+G, S and H.
#include <string>

namespace tess {

class MenuItem;

std::string MenuBarText(const MenuItem& item);

}  // namespace tess
