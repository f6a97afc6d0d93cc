#pragma once
// The game's state as the sim's `state` command prints it: one JSON object whose keys are the
// names the game uses for its variables and components.
#include <cstdint>

#include "shell/ScreenState.h"
#include "sim/Json.h"

namespace tess {

class TXP_Form;

Json GameState(const TXP_Form& game, int64_t clock, bool closed);

// A screen by its name, or by its number when it has none.
Json ScreenValue(ScreenState screen);

}  // namespace tess
