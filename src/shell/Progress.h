#pragma once
#include <array>
#include <cstdint>

namespace tess {

// What the player has reached in this run; nothing is written to disk.
struct ProgressRecord {
  uint8_t CanContinue = 0;
  std::array<int32_t, 6> CgUnlocked{};  // [1..5]; entry 0 unused
};

}  // namespace tess
