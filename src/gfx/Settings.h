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
  // The match's options, each off unless the player turns it on: the strong opponent 「つよい」
  // instead of the game's own 「ふつう」, the running count of discs, the marks on the player's
  // legal squares and the mark on the opponent's last move.
  bool StrongOpponent = false;
  bool RunningCount = false;
  bool MoveHints = false;
  bool LastMoveMark = false;
};

}  // namespace tess
