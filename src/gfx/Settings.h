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
  // The story's option: the pages read in an earlier play turned as soon as they are drawn
  // (既読スキップ), as holding Ctrl turns them.
  bool SkipRead = false;
  // And オート: each page turned by itself once it has stood AutoPauseMs and AutoPerCharacterMs
  // for each of its characters, values the settings file may change.
  bool AutoPage = false;
  int32_t AutoPauseMs = 1500, AutoPerCharacterMs = 60;
  // The window's picture area as the player left it (0: the picture's own size), and fullscreen.
  int32_t WindowWidth = 0, WindowHeight = 0;
  bool FullScreen = false;
};

// Every setting with the name it is stored under, for the code that treats them all alike (the
// settings file): a new setting is added here as well as above.
template <typename Visit>
void ForEachSetting(Settings& s, Visit&& visit) {
  visit("SoundOn", s.SoundOn);
  visit("CgSpeed", s.CgSpeed);
  visit("WindowWidth", s.WindowWidth);
  visit("WindowHeight", s.WindowHeight);
  visit("FullScreen", s.FullScreen);
  visit("StrongOpponent", s.StrongOpponent);
  visit("RunningCount", s.RunningCount);
  visit("MoveHints", s.MoveHints);
  visit("LastMoveMark", s.LastMoveMark);
  visit("SkipRead", s.SkipRead);
  visit("AutoPage", s.AutoPage);
  visit("AutoPauseMs", s.AutoPauseMs);
  visit("AutoPerCharacterMs", s.AutoPerCharacterMs);
}

}  // namespace tess
