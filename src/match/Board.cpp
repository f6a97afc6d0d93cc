/*
 * Works out Reversi moves on a Board the caller owns; one walk along a line serves both to find
 * legal squares and to mark captures. A turn marks the legal squares, then places a disc, which
 * marks the discs to turn. Those discs keep their old side in Squares until the caller changes it.
 * The marks a turn leaves behind are settled when legal squares are next marked.
 */
#include "match/Board.h"

namespace tess {

namespace {

// The three neighbours of each corner; the strongest opponents keep off them while the corner
// is empty.
struct CornerGuard {
  Step Corner;
  std::array<Step, 3> Neighbours;
};

constexpr std::array<CornerGuard, 4> CornerGuards = {{
    {{1, 1}, {{{1, 2}, {2, 1}, {2, 2}}}},
    {{1, 8}, {{{1, 7}, {2, 7}, {2, 8}}}},
    {{8, 1}, {{{7, 1}, {7, 2}, {8, 2}}}},
    {{8, 8}, {{{7, 7}, {7, 8}, {8, 7}}}},
}};

void SetupStartingPosition(Board& board, int firstTurn) {
  board = Board{};
  for (int col = 1; col <= 8; ++col)
    for (int row = 1; row <= 8; ++row) board.Eval[col][row].Allowed = 1;
  // The corners themselves stay allowed, so 64 - 12 = 52 squares start at 1.
  for (const CornerGuard& guard : CornerGuards)
    for (Step n : guard.Neighbours) board.Eval[n.Col][n.Row].Allowed = 0;

  // The side that moves first always starts on (5,4) and (4,5).
  const int32_t first = firstTurn == PlayerSide ? PlayerSide : ComputerSide;
  const int32_t second = OpponentOf(first);
  board.Squares[5][4] = first;
  board.Squares[4][5] = first;
  board.Squares[4][4] = second;
  board.Squares[5][5] = second;
}

void ClearLegalMarks(Board& board) {
  for (int col = 1; col <= 8; ++col)
    for (int row = 1; row <= 8; ++row)
      if (board.Marks[col][row] == MarkLegal) board.Marks[col][row] = MarkNone;
}

void SettleMarks(Board& board) {
  for (int col = 1; col <= 8; ++col)
    for (int row = 1; row <= 8; ++row) {
      int32_t& mark = board.Marks[col][row];
      // This test comes first: it also overwrites a 1 left on an occupied square, a disc to turn,
      // so the next test clears only empty squares.
      if (board.Squares[col][row] != EmptySquare) mark = MarkSettled;
      if (mark == MarkLegal) mark = MarkNone;
    }
}

bool IsLegalFor(const Board& board, int col, int row, int32_t mover) {
  for (Step d : Directions)
    if (LineCapture(board, col, row, d, mover) > 0) return true;
  return false;
}

// Either side's disc on a corner frees its neighbours, and they stay free until the next Start.
void ApplyCornerRule(Board& board, int col, int row) {
  for (const CornerGuard& guard : CornerGuards)
    if (guard.Corner.Col == col && guard.Corner.Row == row)
      for (Step n : guard.Neighbours) board.Eval[n.Col][n.Row].Allowed = 1;
}

}  // namespace

int32_t LineCapture(const Board& board, int col, int row, Step d, int32_t mover) {
  const int32_t opponent = OpponentOf(mover);
  int32_t captured = 0;
  // The walk begins one step out and never looks at (col, row) itself, so MarkLegalMoves tests
  // separately that the square is empty. With side 1 moving first, its opening disc on (3,4) with
  // step (1,0) passes (4,4), a 2, and meets its own (5,4): 1 captured.
  for (int c = col + d.Col, r = row + d.Row; OnBoard(c, r); c += d.Col, r += d.Row) {
    const int32_t disc = board.Squares[c][r];
    if (disc == mover) return captured;
    if (disc != opponent) return 0;
    ++captured;
  }
  return 0;
}

void SetupBoard(Board& board, BoardSetup mode, int firstTurn) {
  switch (mode) {
    case BoardSetup::Start: SetupStartingPosition(board, firstTurn); break;
    case BoardSetup::ClearLegal: ClearLegalMarks(board); break;
    case BoardSetup::Settle: SettleMarks(board); break;
    default: break;
  }
}

void MarkLegalMoves(Board& board, int mover) {
  SettleMarks(board);
  for (int col = 1; col <= 8; ++col)
    for (int row = 1; row <= 8; ++row)
      if (board.Squares[col][row] == EmptySquare && IsLegalFor(board, col, row, mover))
        board.Marks[col][row] = MarkLegal;
}

int32_t CountMarks(const Board& board, MarkCount mode) {
  int32_t count = 0;
  for (int col = 1; col <= 8; ++col)
    for (int row = 1; row <= 8; ++row) {
      if (mode == MarkCount::Legal && board.Marks[col][row] == MarkLegal) ++count;
      // Flips is read as it stands in Eval, and one square above 1 settles the answer.
      if (mode == MarkCount::MultiCapture && board.Eval[col][row].Flips > 1) return 1;
    }
  return count;
}

void PlaceDisc(Board& board, int side, int col, int row) {
  board.Squares[col][row] = side;
  board.Marks[col][row] = MarkPlaced;
  MarkFlips(board, col, row, side);
}

void MarkFlips(Board& board, int col, int row, int32_t mover) {
  // Has to run before the loop, since a legal mark and a disc to turn are both 1; the 3 from
  // PlaceDisc survives it.
  ClearLegalMarks(board);
  for (Step d : Directions) {
    const int32_t captured = LineCapture(board, col, row, d, mover);
    for (int k = 1; k <= captured; ++k) board.Marks[col + k * d.Col][row + k * d.Row] = MarkToTurn;
  }
  ApplyCornerRule(board, col, row);
}

void CountDiscs(const Board& board, int32_t& playerDiscs, int32_t& cpuDiscs) {
  playerDiscs = 0;
  cpuDiscs = 0;
  for (int col = 1; col <= 8; ++col)
    for (int row = 1; row <= 8; ++row) {
      const int32_t disc = board.Squares[col][row];
      if (disc == PlayerSide) ++playerDiscs;
      else if (disc != EmptySquare) ++cpuDiscs;
    }
}

}  // namespace tess
