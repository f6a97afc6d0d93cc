// The strong opponent against the game's own: a series of games at stage 4 (level 4) from the
// standard start, each opened with four random legal moves, then played out with the search on
// the player's side and the game's opponent on the computer's. Prints the score and the thread
// CPU time of the search's moves (median and maximum).
//
//   strength-series [GAMES [SEED]]     (100 games, seed 1 by default)
#include <time.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "match/Board.h"
#include "match/BoardFixture.h"
#include "match/Opponent.h"
#include "match/Search.h"

namespace tess {
namespace {

constexpr int StageFourLevel = 4;
constexpr int RandomOpeningMoves = 4;

double ThreadCpuMilliseconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct Game {
  Board board;
  std::mt19937& random;
  std::vector<double>& searchTimes;

  int Draw(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

  bool HasMove(int side) {
    MarkLegalMoves(board, side);
    return CountMarks(board, MarkCount::Legal) > 0;
  }

  void Play(int side, int col, int row) { test::PlayMove(board, side, col, row); }

  void PlayRandom(int side) {
    int32_t col = 0, row = 0;
    PickRandomMove(board, [this](int n) { return Draw(n); }, col, row);
    Play(side, col, row);
  }

  void PlaySearch() {
    const double start = ThreadCpuMilliseconds();
    const SearchedMove move = SearchBestMove(board, PlayerSide);
    searchTimes.push_back(ThreadCpuMilliseconds() - start);
    if (board.Marks[move.Col][move.Row] != MarkLegal) {
      std::fprintf(stderr, "illegal move (%d,%d)\n", move.Col, move.Row);
      std::exit(2);
    }
    Play(PlayerSide, move.Col, move.Row);
  }

  void PlayOpponent() {
    CountFlips(board);
    int32_t col = 0, row = 0;
    ChooseMove(board, StageFourLevel, [this](int n) { return Draw(n); }, col, row);
    Play(ComputerSide, col, row);
  }

  // The player's discs less the computer's.
  int PlayOut(int firstTurn) {
    SetupBoard(board, BoardSetup::Start, firstTurn);
    int side = firstTurn;
    int passes = 0;
    for (int ply = 0; passes < 2; ++ply) {
      if (!HasMove(side)) {
        ++passes;
      } else {
        passes = 0;
        if (ply < RandomOpeningMoves) PlayRandom(side);
        else if (side == PlayerSide) PlaySearch();
        else PlayOpponent();
      }
      side = OpponentOf(side);
    }
    int32_t player = 0, cpu = 0;
    CountDiscs(board, player, cpu);
    return player - cpu;
  }
};

int Run(int games, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<double> times;
  int wins = 0, draws = 0, losses = 0;
  for (int g = 0; g < games; ++g) {
    Game game{Board{}, random, times};
    const int margin = game.PlayOut(g % 2 == 0 ? PlayerSide : ComputerSide);
    if (margin > 0) ++wins;
    else if (margin == 0) ++draws;
    else ++losses;
  }
  std::sort(times.begin(), times.end());
  const double median = times.empty() ? 0 : times[times.size() / 2];
  const double max = times.empty() ? 0 : times.back();
  std::printf("games %d: search won %d, drew %d, lost %d\n", games, wins, draws, losses);
  std::printf("search moves %zu: thread CPU per move median %.1f ms, max %.1f ms\n", times.size(), median, max);
  return 0;
}

}  // namespace
}  // namespace tess

int main(int argc, char** argv) {
  const int games = argc > 1 ? std::atoi(argv[1]) : 100;
  const unsigned seed = argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 1u;
  return tess::Run(games, seed);
}
