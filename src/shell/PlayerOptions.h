#pragma once
// The options a player turns on and off in the 設定 menu, each a switch of Settings: the name a
// sim script sets it by, its menu item's component name and caption. The match's come first,
// then the story's.
#include <array>
#include <string_view>

#include "gfx/Settings.h"

namespace tess {

struct PlayerOption {
  std::string_view Name;
  std::string_view ItemName;
  std::string_view Caption;
  bool Settings::*Switch;
};

inline constexpr std::array<PlayerOption, 6> PlayerOptions = {{
    {"strong", "Strong_Btn", "相手 つよい", &Settings::StrongOpponent},
    {"count", "Count_Btn", "石数表示", &Settings::RunningCount},
    {"hints", "Hint_Btn", "ヒント", &Settings::MoveHints},
    {"lastmove", "LastMove_Btn", "最後の手", &Settings::LastMoveMark},
    {"skip", "Skip_Btn", "既読スキップ", &Settings::SkipRead},
    {"auto", "Auto_Btn", "オート", &Settings::AutoPage},
}};

}  // namespace tess
