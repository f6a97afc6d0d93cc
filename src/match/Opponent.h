#pragma once
// The computer opponent. It reads the board and an injected random draw and nothing else; it
// writes only the Flips and Score fields of Board::Eval and the chosen square.
#include <cstdint>
#include <functional>

#include "match/Board.h"

namespace tess {

// draw(n) returns a uniform integer 0..n-1 (n >= 1).
using Draw = std::function<int(int)>;

// Flips of every square: the player's discs a computer move there would turn (0 if not legal).
void CountFlips(Board& board);

// Score of every square: the weighted value of a computer move there (0 if not legal, else >= 1).
void ScoreMoves(Board& board);

// The picks below write (col, row) only when they find a square.

// The last legal square of (1,k), (k,1), (8,k), (k,8) for k = 1..8.
void PickEdgeMove(const Board& board, int32_t& col, int32_t& row);
// The legal square with the most Flips; ties keep the first in column order.
void PickMostFlips(const Board& board, int32_t& col, int32_t& row);
// One draw among all legal squares, in row order.
void PickRandomMove(const Board& board, const Draw& draw, int32_t& col, int32_t& row);
// One draw among the legal squares of the best Score, in row order.
void PickBestScore(const Board& board, const Draw& draw, int32_t& col, int32_t& row);
// One draw among the allowed legal squares of the best Score; PickBestScore when none is allowed.
void PickBestAllowed(const Board& board, const Draw& draw, int32_t& col, int32_t& row);
// A legal corner replaces the choice: (1,1) first, else the last legal of (1,8), (8,1), (8,8).
void PreferCorner(const Board& board, int32_t& col, int32_t& row);

// Sets (moveCol, moveRow) to the computer's move at strength aiLevel (2..5). The computer's legal
// squares must be marked and CountFlips run; there must be at least one legal square.
void ChooseMove(Board& board, int aiLevel, const Draw& draw, int32_t& moveCol, int32_t& moveRow);

}  // namespace tess
