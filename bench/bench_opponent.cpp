// The computer's turn: marking its legal squares, counting flips and choosing a move at every
// level, on three mid-game positions with the computer to move.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "match/Board.h"
#include "match/Opponent.h"

namespace tess {
namespace {

// Top row first: '.' empty, 'X' the player, 'O' the computer.
using Rows = std::array<std::string, 8>;
const std::array<Rows, 3> Positions = {{
    {"........", ".X.X.X..", "OOXXX...", "...XO.X.",
     "...OOX..", "..OOOOO.", "...OOOO.", "....O..O"},
    {"X..OO...", ".XOOOO..", "OOOX.X..", "OXXXXX..",
     "OXXOXXX.", ".XXX.XXX", ".....XX.", ".......X"},
    {".XOX..OX", "..X.X.X.", "OOOOOXX.", ".OOOXXX.",
     "OXOXOXX.", "X.OOXXXX", "..O.XXXX", ".O.X.XXX"},
}};

Board ComputerToMove(const Rows& rows) {
  Board board;
  SetupBoard(board, BoardSetup::Start, PlayerSide);
  for (int row = 1; row <= 8; ++row)
    for (int col = 1; col <= 8; ++col) {
      const char c = rows[row - 1][col - 1];
      board.Squares[col][row] = c == 'X' ? PlayerSide : c == 'O' ? ComputerSide : EmptySquare;
    }
  MarkLegalMoves(board, ComputerSide);
  CountFlips(board);
  return board;
}

void BM_MarkLegalMovesAndCountFlips(benchmark::State& state) {
  Board board = ComputerToMove(Positions[state.range(0)]);
  for (auto _ : state) {
    MarkLegalMoves(board, ComputerSide);
    CountFlips(board);
    benchmark::DoNotOptimize(board);
  }
}
BENCHMARK(BM_MarkLegalMovesAndCountFlips)->DenseRange(0, 2);

// ChooseMove leaves the board as it found it apart from Score, so it can run again at once.
void BM_ChooseMove(benchmark::State& state) {
  Board board = ComputerToMove(Positions[state.range(1)]);
  const int level = static_cast<int>(state.range(0));
  const Draw draw = [](int n) { return n / 2; };
  for (auto _ : state) {
    int32_t col = 0, row = 0;
    ChooseMove(board, level, draw, col, row);
    benchmark::DoNotOptimize(col);
    benchmark::DoNotOptimize(row);
  }
}
BENCHMARK(BM_ChooseMove)->ArgsProduct({benchmark::CreateDenseRange(2, 5, 1), {0, 1, 2}});

}  // namespace
}  // namespace tess
