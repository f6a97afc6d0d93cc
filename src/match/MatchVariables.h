#pragma once
#include <cstdint>

#include "match/MatchPhase.h"
#include "scenario/Labels.h"

namespace tess {

// The variables of the Reversi match that the rest of the game reads.
struct MatchVariables {
  tess::MatchPhase MatchPhase = tess::MatchPhase::None;
  int32_t Stage = 1;        // 1 after a new game, +1 after every won match
  uint8_t AiLevel = 0;      // 2..5, from Stage
  uint8_t PlayerColour = 0; // 1: the player's discs are disc A; equal to FirstTurn
  uint8_t FirstTurn = 0;    // 1 the player moves first, 2 the computer; 0 undecided
  tess::MatchResult MatchResult = tess::MatchResult::None;  // won clearly with 44 discs or more
  uint8_t HiddenPick = 0;   // 1 or 2: the introduction's square that wins the first move
  uint8_t RetriesLeft = 3;
  int32_t PlayerDiscs = 0, CpuDiscs = 0;
  int32_t MoveCol = 0, MoveRow = 0;  // the chosen square; 0 = none
};

}  // namespace tess
