#pragma once
// The strong opponent's thinking for the computer's turn. It starts when the turn is set up and
// its answer is taken at the tick that plays the move, a pause of Game_Timer later, so the match
// keeps its pace and the window never waits on the search: where there are threads the search
// runs on one of its own, on a copy of the board; where there are none it runs when taken.
#include <future>

#include "match/Board.h"
#include "match/Search.h"

namespace tess {

class StrongThinking {
 public:
  // Thinks about the computer's move on board.Squares.
  void Start(const Board& board);
  // The computer's move on board.Squares: the started answer when it was started on this
  // position, else one thought now.
  SearchedMove Take(const Board& board);
  // Returns once a started search has its answer (at once when none runs).
  void Finish();

 private:
  Board position_;
  // A search still running when it is replaced or the match goes away is waited for (the
  // future of std::async waits as it goes): it reads only its own copy of the board.
  std::future<SearchedMove> answer_;
};

}  // namespace tess
