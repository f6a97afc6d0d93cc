#include "match/StrongThinking.h"

#include <algorithm>

namespace tess {

namespace {

// A build for the browser without threads defers the search to the moment it is taken.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr std::launch SearchLaunch = std::launch::deferred;
#else
constexpr std::launch SearchLaunch = std::launch::async;
#endif

bool SameSquares(const Board& a, const Board& b) {
  return std::equal(&a.Squares[0][0], &a.Squares[0][0] + 81, &b.Squares[0][0]);
}

}  // namespace

void StrongThinking::Start(const Board& board) {
  position_ = board;
  answer_ = std::async(SearchLaunch, [position = board] { return SearchBestMove(position, ComputerSide); });
}

void StrongThinking::Finish() {
  if (answer_.valid()) answer_.wait();
}

SearchedMove StrongThinking::Take(const Board& board) {
  if (answer_.valid()) {
    SearchedMove move = answer_.get();
    if (SameSquares(position_, board)) return move;
  }
  return SearchBestMove(board, ComputerSide);
}

}  // namespace tess
