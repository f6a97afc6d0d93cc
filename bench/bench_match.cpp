// One whole move of a match on the virtual clock with the real archive (run in the game folder):
// the player's press and release, the still portrait, ten discs turned one by one, the
// computer's choice, its disc and flips, and the player's next turn announced. Every disc is a
// sprite read from the archive again, so this is mostly file reading and decoding. The counter
// game_ms is the time the move takes on the game's clock; the work, spread over some thirty timer
// ticks, must stay far below it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>

#include "match/Board.h"
#include "match/MatchDrawing.h"
#include "platform/ThreadCpuTime.h"
#include "platform/VirtualClock.h"
#include "SilentHost.h"
#include "shell/XP_Form.h"

namespace tess {
namespace {

// The player's (4,4) closes all eight lines around it: ten discs to turn. Top row first, '.' empty,
// 'X' the player, 'O' the computer.
constexpr const char* Position[8] = {"........", ".XOXOX..", "..OOO...", "XOO.OOX.",
                                     "..OOO...", ".XOXOX..", "........", "........"};

struct MatchInProgress {
  SilentHost host;
  VirtualClock clock;
  TXP_Form form{host, clock};

  MatchInProgress() {
    form.FormCreate();
    clock.Advance(3000);
    form.Match.FirstTurn = form.Match.PlayerColour = 1;
    form.Screens.SetScreen(ScreenState::Match);
    clock.Advance(2000);
  }

  void SetPosition() {
    Board& board = form.Board;
    SetupBoard(board, BoardSetup::Start, PlayerSide);
    for (int row = 1; row <= 8; ++row)
      for (int col = 1; col <= 8; ++col) {
        const char c = Position[row - 1][col - 1];
        board.Squares[col][row] = c == 'X' ? PlayerSide : c == 'O' ? ComputerSide : EmptySquare;
      }
    form.Match.MatchPhase = MatchPhase::PlayerToMove;
    MarkLegalMoves(board, PlayerSide);
  }

  // Runs the clock until the player may act again or the match is over.
  void RunToThePlayersTurn() {
    for (;;) {
      const MatchPhase phase = form.Match.MatchPhase;
      if (phase == MatchPhase::PlayerToMove || phase == MatchPhase::PlayerMustPass || phase == MatchPhase::ResultShown) return;
      if (!clock.RunNext(clock.Now() + 10000)) return;
    }
  }
};

void OneMoveOfTheFlow(benchmark::State& state) {
  if (!std::filesystem::exists("data/kelbo_t.red")) {
    state.SkipWithError("run in the game folder: data/kelbo_t.red is missing");
    return;
  }
  MatchInProgress match;
  const Rect square = SquareRect(4, 4);
  int64_t gameTime = 0;
  for (auto _ : state) {
    state.PauseTiming();
    match.SetPosition();
    const int64_t start = match.clock.Now();
    state.ResumeTiming();
    match.form.MouseDown(MouseButton::Left, square.Left + 26, square.Top + 26);
    match.form.MouseUp(MouseButton::Left, square.Left + 26, square.Top + 26);
    match.RunToThePlayersTurn();
    gameTime = match.clock.Now() - start;
  }
  state.counters["game_ms"] = static_cast<double>(gameTime);
}
BENCHMARK(OneMoveOfTheFlow)->Unit(benchmark::kMicrosecond);

// The same move, timed handler by handler in the thread's CPU time (what the handler itself
// costs, whatever else the shared machine runs): the press, the release and every timer tick each
// run to their end before the next event, so the longest of them is what the player could feel.
// The time reported for an iteration is its longest handler; worst_us is the longest of all the
// iterations' handlers, the figure held to the handler budget.
void WorstHandlerOfAMove(benchmark::State& state) {
  if (!std::filesystem::exists("data/kelbo_t.red")) {
    state.SkipWithError("run in the game folder: data/kelbo_t.red is missing");
    return;
  }
  MatchInProgress match;
  int64_t longest = 0, worst = 0;
  const auto timed = [&longest](const std::function<void()>& handler) {
    const int64_t start = ThreadCpuNanoseconds();
    handler();
    longest = std::max(longest, ThreadCpuNanoseconds() - start);
  };
  for (Timer* timer : match.form.Timers())
    timer->OnTimer = [timed, tick = std::move(timer->OnTimer)] { timed(tick); };
  const Rect square = SquareRect(4, 4);
  for (auto _ : state) {
    match.SetPosition();
    longest = 0;
    timed([&] { match.form.MouseDown(MouseButton::Left, square.Left + 26, square.Top + 26); });
    timed([&] { match.form.MouseUp(MouseButton::Left, square.Left + 26, square.Top + 26); });
    match.RunToThePlayersTurn();
    state.SetIterationTime(static_cast<double>(longest) * 1e-9);
    worst = std::max(worst, longest);
  }
  state.counters["worst_us"] = static_cast<double>(worst) / 1000;
}
BENCHMARK(WorstHandlerOfAMove)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tess
