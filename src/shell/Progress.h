#pragma once
#include <array>
#include <cstdint>

#include "shell/LineRanges.h"

namespace tess {

// Where 続きから picks the game up: the last match the story reached (its stage, which sets the
// opponent's strength, and the character met there) and the scene the story goes on with after it.
struct ContinuePoint {
  int32_t Scene = 0;
  int32_t Stage = 1;
  uint8_t Character = 1;
};

// What the player has reached, kept between runs in the settings file.
struct ProgressRecord {
  uint8_t CanContinue = 0;
  std::array<int32_t, 6> CgUnlocked{};  // [1..5]; entry 0 unused
  ContinuePoint Saved;
  // The script lines of every page shown, in this play or an earlier one: the pages a skip turns.
  LineRanges ReadLines;
};

// Every part of the progress with the name it is stored under, as ForEachSetting.
template <typename Visit>
void ForEachProgress(ProgressRecord& p, Visit&& visit) {
  visit("CanContinue", p.CanContinue);
  visit("CgUnlocked", p.CgUnlocked);
  visit("ContinueScene", p.Saved.Scene);
  visit("ContinueStage", p.Saved.Stage);
  visit("ContinueCharacter", p.Saved.Character);
  visit("ReadLines", p.ReadLines);
}

}  // namespace tess
