// How the computer opponent works.
//
// The match flow has marked the computer's legal squares (Marks == 1) and calls CountFlips, then
// ChooseMove. Nothing searches ahead: every level is a few plain scans of the 8x8 grids, and the
// only state is the board itself (Flips and Score are recomputed every turn, Allowed is kept by
// the rules as corners fall).
//
// - Level 2 takes an edge square if it can (the last one of a fixed edge walk), else the biggest
//   capture when some square captures two or more discs, else a random legal square; it trades
//   a one-disc capture for the biggest one when a bigger one exists, and always takes a corner.
// - Level 3 scores every legal square (ScoreMoves), draws among the best, and takes a corner.
// - Level 4 does the same but draws among the best squares that are Allowed, i.e. not next to
//   a corner that is still empty; when no legal square is allowed it plays as level 3.
// - Level 5 is level 4 without the corner preference.
//
// The score of a square is summed over its bracketing lines. A line is worth the discs it
// captures, unless a cheap look along the line says the player could take it back at once: the
// square beyond the closing disc and the squares behind the new disc are walked alternately,
// and a player's disc beyond with an empty square behind (or an empty square beyond with a
// player's disc behind) makes the line worth 0. The walk behind never goes back to the new disc
// between repetitions but carries on from where it last stopped; the opponent's play depends on
// that, so it is deliberate. Edges add one per edge. Beside an empty corner, the square on the
// top or bottom edge is worth exactly 1 per line and the diagonal one nothing; the one on the
// left or right edge gets no such rule. A square whose first line is worth 0 still scores 1, so
// every legal square scores at least 1.
//
// Random choices go through the injected draw, one draw per pick at most, over squares listed
// in row order (rows top to bottom, columns left to right within a row); the deterministic picks
// say their own scan order. Given the board and the drawn numbers the choice is reproducible.
#include "match/Opponent.h"

namespace tess {

namespace {

bool IsLegal(const Board& board, int col, int row) { return board.Marks[col][row] == MarkLegal; }

// Offers (col, row) to `visit` in row order; stops early when visit returns false.
template <class Visit>
void ForEachInRowOrder(Visit visit) {
  for (int row = 1; row <= 8; ++row)
    for (int col = 1; col <= 8; ++col)
      if (!visit(col, row)) return;
}

// One draw among the squares that pass `accept`, counted and taken in row order.
template <class Accept>
void DrawAmong(const Board& board, const Draw& draw, Accept accept, int32_t& col, int32_t& row) {
  int count = 0;
  ForEachInRowOrder([&](int c, int r) {
    if (accept(board, c, r)) ++count;
    return true;
  });
  int skip = draw(count);
  ForEachInRowOrder([&](int c, int r) {
    if (!accept(board, c, r)) return true;
    if (skip-- > 0) return true;
    col = c;
    row = r;
    return false;
  });
}

void TakeIfLegal(const Board& board, int c, int r, int32_t& col, int32_t& row) {
  if (!IsLegal(board, c, r)) return;
  col = c;
  row = r;
}

// --- ScoreMoves -------------------------------------------------------------------------------

struct Cursor {
  int Col;
  int Row;
  bool OnBoard() const { return tess::OnBoard(Col, Row); }
  int32_t Disc(const Board& board) const { return board.Squares[Col][Row]; }
  void Forward(Step d) { Col += d.Col; Row += d.Row; }
  void Back(Step d) { Col -= d.Col; Row -= d.Row; }
};

// Walks `near` backwards until it has looked at a square holding `settles` or `refutes` (the
// latter makes the line worth nothing) or has left the board. It always moves on past the square
// it stopped at, so the next walk carries on from there.
void WalkBehind(const Board& board, Cursor& near, Step d, int32_t refutes, int32_t settles,
                int32_t& worth) {
  bool stop = false;
  while (!stop) {
    const int32_t disc = near.Disc(board);
    if (disc == refutes) {
      worth = 0;
      stop = true;
    } else if (disc == settles) {
      stop = true;
    }
    near.Back(d);
    if (!near.OnBoard()) stop = true;
  }
}

// The line's capture, or 0 when the player could take it straight back.
int32_t RecaptureChecked(const Board& board, int col, int row, Step d, int32_t captured) {
  Cursor far{col + (captured + 2) * d.Col, row + (captured + 2) * d.Row};
  Cursor near{col - d.Col, row - d.Row};
  int32_t worth = captured;
  while (far.OnBoard() && near.OnBoard()) {
    const int32_t beyond = far.Disc(board);
    if (beyond == PlayerSide) WalkBehind(board, near, d, EmptySquare, PlayerSide, worth);
    else if (beyond == EmptySquare) WalkBehind(board, near, d, PlayerSide, EmptySquare, worth);
    far.Forward(d);
  }
  return worth;
}

bool IsEmpty(const Board& board, int col, int row) {
  return board.Squares[col][row] == EmptySquare;
}

// Edges are worth more; beside an empty corner the square on the top or bottom edge is worth at
// most 1 and the diagonal one nothing.
int32_t EdgeAndCornerWeighted(const Board& board, int col, int row, int32_t worth) {
  if (col == 1 || col == 8) ++worth;
  if (row == 1 || row == 8) ++worth;
  if (col != 2 && col != 7) return worth;
  const int cornerCol = col == 2 ? 1 : 8;
  if (IsEmpty(board, cornerCol, 1)) {
    if (row == 1 && worth != 0) worth = 1;
    if (row == 2) worth = 0;
  }
  if (IsEmpty(board, cornerCol, 8)) {
    if (row == 7) worth = 0;
    if (row == 8 && worth != 0) worth = 1;
  }
  return worth;
}

void ScoreSquare(Board& board, int col, int row) {
  int32_t& score = board.Eval[col][row].Score;
  for (Step d : Directions) {
    const int32_t captured = LineCapture(board, col, row, d, ComputerSide);
    if (captured == 0) continue;
    const int32_t worth =
        EdgeAndCornerWeighted(board, col, row, RecaptureChecked(board, col, row, d, captured));
    if (worth > 0 || score != 0) score += worth;
    else score = 1;
  }
}

void ChooseLevelTwo(const Board& board, bool multi, const Draw& draw, int32_t& col, int32_t& row) {
  PickEdgeMove(board, col, row);
  if (col == 0) {
    if (multi) PickMostFlips(board, col, row);
    else PickRandomMove(board, draw, col, row);
  }
  if (board.Eval[col][row].Flips == 1 && multi) PickMostFlips(board, col, row);
  PreferCorner(board, col, row);
}

}  // namespace

void CountFlips(Board& board) {
  for (int col = 1; col <= 8; ++col)
    for (int row = 1; row <= 8; ++row) {
      int32_t& flips = board.Eval[col][row].Flips;
      flips = 0;
      if (!IsLegal(board, col, row)) continue;
      for (Step d : Directions) flips += LineCapture(board, col, row, d, ComputerSide);
    }
}

void ScoreMoves(Board& board) {
  for (int col = 1; col <= 8; ++col)
    for (int row = 1; row <= 8; ++row) {
      board.Eval[col][row].Score = 0;
      if (IsLegal(board, col, row)) ScoreSquare(board, col, row);
    }
}

void PickEdgeMove(const Board& board, int32_t& col, int32_t& row) {
  for (int k = 1; k <= 8; ++k) {
    TakeIfLegal(board, 1, k, col, row);
    TakeIfLegal(board, k, 1, col, row);
    TakeIfLegal(board, 8, k, col, row);
    TakeIfLegal(board, k, 8, col, row);
  }
}

void PickMostFlips(const Board& board, int32_t& col, int32_t& row) {
  int32_t best = 0;
  for (int c = 1; c <= 8; ++c)
    for (int r = 1; r <= 8; ++r)
      if (IsLegal(board, c, r) && board.Eval[c][r].Flips > best) {
        best = board.Eval[c][r].Flips;
        col = c;
        row = r;
      }
}

void PickRandomMove(const Board& board, const Draw& draw, int32_t& col, int32_t& row) {
  DrawAmong(board, draw, IsLegal, col, row);
}

void PickBestScore(const Board& board, const Draw& draw, int32_t& col, int32_t& row) {
  int32_t best = 0;
  ForEachInRowOrder([&](int c, int r) {
    if (IsLegal(board, c, r) && board.Eval[c][r].Score > best) best = board.Eval[c][r].Score;
    return true;
  });
  auto isBest = [best](const Board& b, int c, int r) {
    return IsLegal(b, c, r) && b.Eval[c][r].Score == best;
  };
  DrawAmong(board, draw, isBest, col, row);
}

void PickBestAllowed(const Board& board, const Draw& draw, int32_t& col, int32_t& row) {
  auto isAllowed = [](const Board& b, int c, int r) {
    return IsLegal(b, c, r) && b.Eval[c][r].Allowed == 1;
  };
  int32_t best = 0;
  ForEachInRowOrder([&](int c, int r) {
    if (isAllowed(board, c, r) && board.Eval[c][r].Score > best) best = board.Eval[c][r].Score;
    return true;
  });
  if (best == 0) {
    PickBestScore(board, draw, col, row);
    return;
  }
  auto isBestAllowed = [&](const Board& b, int c, int r) {
    return isAllowed(b, c, r) && b.Eval[c][r].Score == best;
  };
  DrawAmong(board, draw, isBestAllowed, col, row);
}

void PreferCorner(const Board& board, int32_t& col, int32_t& row) {
  if (IsLegal(board, 1, 1)) {
    col = 1;
    row = 1;
    return;
  }
  TakeIfLegal(board, 1, 8, col, row);
  TakeIfLegal(board, 8, 1, col, row);
  TakeIfLegal(board, 8, 8, col, row);
}

void ChooseMove(Board& board, int aiLevel, const Draw& draw, int32_t& moveCol, int32_t& moveRow) {
  moveCol = 0;
  moveRow = 0;
  const bool multi = CountMarks(board, MarkCount::MultiCapture) == 1;
  switch (aiLevel) {
    case 2:
      ChooseLevelTwo(board, multi, draw, moveCol, moveRow);
      break;
    case 3:
      ScoreMoves(board);
      PickBestScore(board, draw, moveCol, moveRow);
      PreferCorner(board, moveCol, moveRow);
      break;
    case 4:
      ScoreMoves(board);
      PickBestAllowed(board, draw, moveCol, moveRow);
      PreferCorner(board, moveCol, moveRow);
      break;
    case 5:
      ScoreMoves(board);
      PickBestAllowed(board, draw, moveCol, moveRow);
      break;
    default:
      break;
  }
}

}  // namespace tess
