#pragma once
// Who is to act in a match: the states of the match flow, and the side each concerns. A side is
// a board square's value (PlayerSide, ComputerSide); the two are never computed from each other.
#include <cstdint>
#include <string_view>

#include "match/Board.h"

namespace tess {

// The numbers are the ones the sim's state shows.
enum class MatchPhase : int32_t {
  None = 0,
  PlayerToMove = 1,
  CpuToMove = 2,
  PlayerPlaced = 3,     // the player's disc is down; the discs it brackets turn
  CpuPlaced = 4,
  PlayerAnnounced = 5,  // the player's turn is shown; presses are taken at the next tick
  CpuPassed = 6,
  PlayerWon = 7,        // the result is shown at the next tick
  ResultShown = 8,
  PlayerMustPass = 11,
};

// The phase in which `side` is to move; None for a value that is no side.
constexpr MatchPhase ToMove(int32_t side) {
  return side == PlayerSide ? MatchPhase::PlayerToMove : side == ComputerSide ? MatchPhase::CpuToMove : MatchPhase::None;
}
// The phase once `side` has placed its disc.
constexpr MatchPhase Placed(int32_t side) {
  return side == PlayerSide ? MatchPhase::PlayerPlaced : side == ComputerSide ? MatchPhase::CpuPlaced : MatchPhase::None;
}
// The side whose disc was placed in a Placed phase: the side the bracketed discs turn to.
constexpr int32_t PlacedBy(MatchPhase phase) {
  return phase == MatchPhase::PlayerPlaced ? PlayerSide : phase == MatchPhase::CpuPlaced ? ComputerSide : EmptySquare;
}

// The phase's name as written above ("PlayerToMove"); empty for a value that is no phase.
std::string_view MatchPhaseName(MatchPhase phase);

}  // namespace tess
