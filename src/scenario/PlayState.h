#pragma once
#include <cstdint>

#include "scenario/Labels.h"

namespace tess {

// Where the story stands: the play state, all set back by ResetPlayState.
struct PlayState {
  int32_t SceneNumber = 0;       // scenario number for the next label
  int32_t ScriptCursor = 0;      // next line of ScriptLines to interpret; 0 = not positioned
  uint8_t CurrentCg = 0;         // CgTable position being shown or viewed
  uint8_t CurrentBackground = 0; // story background last drawn
  tess::LabelKind LabelKind = tess::LabelKind::Scene;
  uint8_t Character = 1;         // opponent number, 1-based
};

}  // namespace tess
