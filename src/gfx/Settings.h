#pragma once
// The player's settings, as one record: the Settings menu shows them and changes them, and the
// units that follow them read them here.
#include <cstdint>

namespace tess {

// The CG scroll speed, as the Tags of its menu items give it.
enum class CgScrollSpeed : int32_t { Fast = 1, Normal = 2, Slow = 3 };

struct Settings {
  bool SoundOn = true;
  CgScrollSpeed CgSpeed = CgScrollSpeed::Normal;
};

}  // namespace tess
