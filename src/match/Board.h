#pragma once
// The Reversi position and its rules: plain data and functions, no timers and no drawing.
// The match flow calls these in a fixed order and animates the flips that MarkFlips only marks.
#include <array>
#include <cstdint>

namespace tess {

// Values of Board::Squares. The sides are fixed; which disc picture a side shows is drawing only.
inline constexpr int32_t EmptySquare = 0;
inline constexpr int32_t PlayerSide = 1;
inline constexpr int32_t ComputerSide = 2;

// Values of Board::Marks. A mark of 1 means "legal for the side to move" before a move and
// "to be turned" during one; the two never coexist.
inline constexpr int32_t MarkNone = 0;
inline constexpr int32_t MarkLegal = 1;
inline constexpr int32_t MarkToTurn = 1;
inline constexpr int32_t MarkSettled = 2;
inline constexpr int32_t MarkPlaced = 3;
inline constexpr int32_t MarkTurned = 4;

enum class BoardSetup : int32_t {
  Start = 0,       // starting position and fresh grids
  ClearLegal = 1,  // legal marks become 0
  Settle = 4,      // occupied squares 2, legal marks 0
};

enum class MarkCount : int32_t {
  Legal = 1,         // number of squares marked 1
  MultiCapture = 2,  // 1 if some square has Flips > 1, else 0
};

struct SquareEval {
  int32_t Flips = 0;    // player's discs a computer move here would turn (0 when not legal)
  int32_t Score = 0;    // the opponent's weighted score of a move here (0 when not legal)
  int32_t Allowed = 0;  // 1 if the strongest opponents may take this square
};

// Every grid is indexed [col][row], both 1..8, col from the left and row from the top; index 0
// is unused so that code reads like the rules.
struct Board {
  int32_t Squares[9][9] = {};
  int32_t Marks[9][9] = {};
  SquareEval Eval[9][9] = {};
};

// One step of a walk across the board.
struct Step {
  int Col;
  int Row;
};

// The eight directions, column step in the outer loop and row step in the inner, both -1..+1.
// Where the order of directions matters, this is the order.
inline constexpr std::array<Step, 8> Directions = {{
    {-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}}};

constexpr bool OnBoard(int col, int row) {
  return col >= 1 && col <= 8 && row >= 1 && row <= 8;
}

constexpr int32_t OpponentOf(int32_t side) { return side == PlayerSide ? ComputerSide : PlayerSide; }

// The number of opponent discs that `mover` would capture in direction d by playing on
// (col, row): the unbroken run of opponent discs from the next square on, if a mover's disc
// closes it; 0 if the run is empty or ends at an empty square or the edge. The closing disc lies
// (captured + 1) steps from (col, row).
int32_t LineCapture(const Board& board, int col, int row, Step d, int32_t mover);

// Start builds the starting position for `firstTurn` (1 the player moves first, else the
// computer); the other two clear marks as their names say.
void SetupBoard(Board& board, BoardSetup mode, int firstTurn);

// Settles the marks and marks with 1 every square where `mover` (1 or 2) may play.
void MarkLegalMoves(Board& board, int mover);

int32_t CountMarks(const Board& board, MarkCount mode);

// Puts `side`'s disc on (col, row), marks it 3 and marks the discs it brackets. The square must
// have been marked legal for `side`.
void PlaceDisc(Board& board, int side, int col, int row);

// Clears the legal marks, marks with 1 every disc bracketed by the disc `mover` just placed on
// (col, row), and lets the strongest opponents take a corner's three neighbours once that corner
// is played.
void MarkFlips(Board& board, int col, int row, int32_t mover);

// Recounts the discs: playerDiscs holds 1, cpuDiscs every other non-empty square.
void CountDiscs(const Board& board, int32_t& playerDiscs, int32_t& cpuDiscs);

}  // namespace tess
