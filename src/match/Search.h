#pragma once
// The strong opponent's search: alpha-beta over bitboards with iterative deepening, ordered
// moves and an evaluation of mobility, corners, edges and stable discs. Near the end it reads the
// game out to the last disc. It reads only Board::Squares, so it may run on a copy of the board
// on any thread.
#include <cstdint>

#include "match/Board.h"

namespace tess {

struct SearchedMove {
  int32_t Col = 0;  // 0 when the mover has no legal square
  int32_t Row = 0;
  int Depth = 0;    // plies of the last completed iteration
  int64_t Nodes = 0;
};

// How much work one move may take. It is counted in positions, not in time, so that the same
// position always gets the same answer on any machine; the default keeps a move well within a
// third of a second on an ordinary desktop.
inline constexpr int64_t DefaultNodeBudget = 200'000;

// The move `mover` (PlayerSide or ComputerSide) should make on board.Squares.
SearchedMove SearchBestMove(const Board& board, int32_t mover, int64_t nodeBudget = DefaultNodeBudget);

}  // namespace tess
