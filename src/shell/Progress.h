#pragma once
#include <array>
#include <cstdint>

namespace tess {

// Where 続きから picks the game up: the last match the story reached (its stage, which sets the
// opponent's strength, and the character met there) and the scene the story goes on with after it.
struct ContinuePoint {
  int32_t Scene = 0;
  int32_t Stage = 1;
  uint8_t Character = 1;
};

// What the player has reached in this run.
struct ProgressRecord {
  uint8_t CanContinue = 0;
  std::array<int32_t, 6> CgUnlocked{};  // [1..5]; entry 0 unused
  ContinuePoint Saved;
};

}  // namespace tess
