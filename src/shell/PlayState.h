#pragma once
#include <array>
#include <cstdint>

namespace tess {

// The play-state variables, all set back by ResetPlayState.
struct PlayState {
  int32_t PressedButton = 0;     // hotspot pressed at button-down
  int32_t SceneNumber = 0;       // scenario number for the next label
  int32_t ScriptCursor = 0;      // next line of ScriptLines to interpret; 0 = not positioned
  uint8_t CurrentCg = 0;         // CgTable position being shown or viewed
  uint8_t CurrentBackground = 0; // story background last drawn
  int32_t TitleButton = 0;       // title button remembered at button-down
  uint8_t LabelKind = 0;         // kind of the next label
  uint8_t Character = 1;         // opponent number, 1-based
};

// What the player has reached in this run; nothing is written to disk.
struct ProgressRecord {
  uint8_t CanContinue = 0;
  std::array<int32_t, 6> CgUnlocked{};  // [1..5]; entry 0 unused
};

}  // namespace tess
