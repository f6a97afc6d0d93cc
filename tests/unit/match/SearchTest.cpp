#include "match/Search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "match/BoardFixture.h"

namespace tess {
namespace {

using test::BoardFrom;
using test::PlayMove;
using test::With;

struct Square {
  int Col, Row;
};

std::vector<Square> LegalFor(Board board, int32_t side) {
  MarkLegalMoves(board, side);
  std::vector<Square> squares;
  for (int col = 1; col <= 8; ++col)
    for (int row = 1; row <= 8; ++row)
      if (board.Marks[col][row] == MarkLegal) squares.push_back({col, row});
  return squares;
}

int DiscMargin(const Board& board, int32_t side) {
  int32_t player = 0, cpu = 0;
  CountDiscs(board, player, cpu);
  return side == PlayerSide ? player - cpu : cpu - player;
}

// The final disc margin for `side` to move under perfect play, read out with the rules' own
// functions rather than the search's bitboards.
int ExactValue(const Board& board, int32_t side) {
  const std::vector<Square> moves = LegalFor(board, side);
  if (moves.empty()) {
    if (LegalFor(board, OpponentOf(side)).empty()) return DiscMargin(board, side);
    return -ExactValue(board, OpponentOf(side));
  }
  int best = -65;
  for (Square s : moves) {
    Board next = board;
    PlayMove(next, side, s.Col, s.Row);
    best = std::max(best, -ExactValue(next, OpponentOf(side)));
  }
  return best;
}

// Positions reached by random play from the start, stopped with `empties` squares left and a
// move for the side to play.
struct Position {
  Board board;
  int32_t mover;
};

std::vector<Position> RandomPositions(int count, int empties, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<Position> positions;
  while (static_cast<int>(positions.size()) < count) {
    Board board;
    SetupBoard(board, BoardSetup::Start, PlayerSide);
    int32_t side = PlayerSide;
    for (int filled = 4, passes = 0; passes < 2;) {
      const std::vector<Square> moves = LegalFor(board, side);
      if (moves.empty()) {
        ++passes;
      } else {
        passes = 0;
        if (64 - filled == empties) {
          positions.push_back({board, side});
          break;
        }
        const Square s = moves[std::uniform_int_distribution<size_t>(0, moves.size() - 1)(random)];
        PlayMove(board, side, s.Col, s.Row);
        ++filled;
      }
      side = OpponentOf(side);
    }
  }
  return positions;
}

bool IsLegal(const Board& board, int32_t side, int col, int row) {
  for (Square s : LegalFor(board, side))
    if (s.Col == col && s.Row == row) return true;
  return false;
}

TEST(Search, NearTheEndItPlaysAMoveOfThePerfectValue) {
  for (const Position& p : RandomPositions(40, 7, 21)) {
    const SearchedMove move = SearchBestMove(p.board, p.mover);
    ASSERT_TRUE(IsLegal(p.board, p.mover, move.Col, move.Row));
    Board after = p.board;
    PlayMove(after, p.mover, move.Col, move.Row);
    EXPECT_EQ(-ExactValue(after, OpponentOf(p.mover)), ExactValue(p.board, p.mover))
        << "(" << move.Col << "," << move.Row << ") is not a best move";
    EXPECT_EQ(move.Depth, 7);
  }
}

// Every side, every stage of the game, and budgets from the smallest (one node: the iteration of
// depth 1 never finishes) to some tens of thousands, where iterations are cut short at several
// depths. (The strength series checks every move at the default budget.)
TEST(Search, AlwaysAnswersALegalSquare) {
  for (int64_t budget : {int64_t{1}, int64_t{500}, int64_t{30'000}})
    for (int empties : {59, 40, 20, 3})
      for (const Position& p : RandomPositions(5, empties, static_cast<unsigned>(empties))) {
        const SearchedMove move = SearchBestMove(p.board, p.mover, budget);
        EXPECT_TRUE(IsLegal(p.board, p.mover, move.Col, move.Row))
            << "(" << move.Col << "," << move.Row << ") with budget " << budget << ", " << empties << " empty";
        EXPECT_LE(move.Nodes, budget + 1);
      }
}

TEST(Search, ASideWithoutALegalSquareGetsNone) {
  const Board board = BoardFrom(With({{1, "XO......"}}));
  const SearchedMove move = SearchBestMove(board, ComputerSide);
  EXPECT_EQ(move.Col, 0);
  EXPECT_EQ(move.Row, 0);
}

}  // namespace
}  // namespace tess
