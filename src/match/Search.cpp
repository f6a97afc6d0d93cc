// How the strong opponent searches.
//
// A position is two 64-bit sets, the mover's discs and the other side's; square (col, row) is bit
// (row - 1) * 8 + (col - 1). Legal squares and flips come from shifting whole sets one step in
// each of the eight directions, so a position costs a few dozen instructions.
//
// The search is negamax alpha-beta, deepened one ply at a time until the node budget runs out or
// the depth reaches the number of empty squares, where the score is the final disc difference and
// the answer exact. Each iteration tries the root moves best-first by the previous iteration's
// scores; inside the tree, moves that leave the other side the fewest replies go first (corners
// before all), which is also what makes the read-out of the last dozen squares cheap. An
// iteration the budget cuts short still counts for the moves it finished, since they were tried
// from the previous best down.
//
// The evaluation, from the mover's side: a square table that prizes corners and punishes the
// squares beside an empty corner (a taken corner makes its neighbours plain squares), the
// difference in legal moves, and the difference in stable discs (discs that, along every line
// through them, touch the edge or a stable disc of their colour).
#include "match/Search.h"

#include <algorithm>
#include <array>
#include <bit>

namespace tess {

namespace {

using Bits = uint64_t;

constexpr Bits NotFirstCol = 0xfefefefefefefefeULL;
constexpr Bits NotLastCol = 0x7f7f7f7f7f7f7f7fULL;
constexpr Bits FirstCol = ~NotFirstCol, LastCol = ~NotLastCol;
constexpr Bits FirstRow = 0x00000000000000ffULL, LastRow = 0xff00000000000000ULL;
constexpr Bits Rim = FirstCol | LastCol | FirstRow | LastRow;
constexpr Bits Corners = 0x8100000000000081ULL;

constexpr int Bit(int col, int row) { return (row - 1) * 8 + (col - 1); }

// The set moved one step: east is col + 1, south is row + 1.
constexpr Bits East(Bits b) { return (b << 1) & NotFirstCol; }
constexpr Bits West(Bits b) { return (b >> 1) & NotLastCol; }
constexpr Bits South(Bits b) { return b << 8; }
constexpr Bits North(Bits b) { return b >> 8; }
constexpr Bits SouthEast(Bits b) { return (b << 9) & NotFirstCol; }
constexpr Bits SouthWest(Bits b) { return (b << 7) & NotLastCol; }
constexpr Bits NorthEast(Bits b) { return (b >> 7) & NotFirstCol; }
constexpr Bits NorthWest(Bits b) { return (b >> 9) & NotLastCol; }

using Shift = Bits (*)(Bits);
constexpr std::array<Shift, 8> Shifts = {East, West, South, North, SouthEast, SouthWest, NorthEast, NorthWest};

Bits LegalSquares(Bits own, Bits opp) {
  const Bits empty = ~(own | opp);
  Bits moves = 0;
  for (Shift shift : Shifts) {
    Bits run = shift(own) & opp;
    for (int i = 0; i < 5; ++i) run |= shift(run) & opp;
    moves |= shift(run) & empty;
  }
  return moves;
}

Bits Flips(Bits own, Bits opp, Bits square) {
  Bits flips = 0;
  for (Shift shift : Shifts) {
    Bits line = 0;
    Bits at = shift(square);
    while (at & opp) {
      line |= at;
      at = shift(at);
    }
    if (at & own) flips |= line;
  }
  return flips;
}

int Count(Bits b) { return std::popcount(b); }

// Stable discs grown from the corners: a disc is stable once each of its four lines has a
// neighbour that is the rim or already stable.
Bits StableDiscs(Bits own) {
  Bits stable = own & Corners;
  for (;;) {
    const Bits across = East(stable) | West(stable) | FirstCol | LastCol;
    const Bits down = South(stable) | North(stable) | FirstRow | LastRow;
    const Bits diagonal = SouthEast(stable) | NorthWest(stable) | Rim;
    const Bits antiDiagonal = SouthWest(stable) | NorthEast(stable) | Rim;
    const Bits grown = stable | (own & across & down & diagonal & antiDiagonal);
    if (grown == stable) return stable;
    stable = grown;
  }
}

constexpr std::array<int, 64> SquareWeights = {
    100, -20, 10, 5, 5, 10, -20, 100,  //
    -20, -50, -2, -2, -2, -2, -50, -20,  //
    10, -2, -1, -1, -1, -1, -2, 10,  //
    5, -2, -1, -1, -1, -1, -2, 5,  //
    5, -2, -1, -1, -1, -1, -2, 5,  //
    10, -2, -1, -1, -1, -1, -2, 10,  //
    -20, -50, -2, -2, -2, -2, -50, -20,  //
    100, -20, 10, 5, 5, 10, -20, 100,
};

// The squares beside each corner, whose penalty lapses once the corner is taken.
struct CornerNeighbours {
  Bits Corner;
  Bits Beside;
};
constexpr Bits Sq(int col, int row) { return Bits{1} << Bit(col, row); }
constexpr std::array<CornerNeighbours, 4> CornerZones = {{
    {Sq(1, 1), Sq(2, 1) | Sq(1, 2) | Sq(2, 2)},
    {Sq(8, 1), Sq(7, 1) | Sq(8, 2) | Sq(7, 2)},
    {Sq(1, 8), Sq(1, 7) | Sq(2, 8) | Sq(2, 7)},
    {Sq(8, 8), Sq(7, 8) | Sq(8, 7) | Sq(7, 7)},
}};

int Positional(Bits discs, Bits occupied) {
  Bits lapsed = 0;
  for (const CornerNeighbours& zone : CornerZones)
    if (occupied & zone.Corner) lapsed |= zone.Beside;
  int sum = 0;
  for (Bits b = discs & ~lapsed; b; b &= b - 1) sum += SquareWeights[std::countr_zero(b)];
  return sum;
}

constexpr int MobilityWeight = 8, StableWeight = 12;
// A finished game's disc difference outweighs every evaluation.
constexpr int ExactScale = 10'000;
constexpr int Infinity = 64 * ExactScale + 1;

int Evaluate(Bits own, Bits opp) {
  const Bits occupied = own | opp;
  const int positional = Positional(own, occupied) - Positional(opp, occupied);
  const int mobility = Count(LegalSquares(own, opp)) - Count(LegalSquares(opp, own));
  const int stable = Count(StableDiscs(own)) - Count(StableDiscs(opp));
  return positional + MobilityWeight * mobility + StableWeight * stable;
}

struct OrderedMove {
  Bits Square;
  int Key;  // lower first
};

// The moves best-first for the mover: corners, then the fewest replies left to the other side.
int OrderedMoves(Bits own, Bits opp, Bits moves, std::array<OrderedMove, 32>& out) {
  int n = 0;
  for (Bits m = moves; m; m &= m - 1) {
    const Bits square = m & (~m + 1);
    const Bits flips = Flips(own, opp, square);
    const int replies = Count(LegalSquares(opp & ~flips, own | flips | square));
    out[n++] = {square, replies - ((square & Corners) ? 100 : 0)};
  }
  std::stable_sort(out.begin(), out.begin() + n, [](const OrderedMove& a, const OrderedMove& b) { return a.Key < b.Key; });
  return n;
}

constexpr int OrderingDepth = 3;

class Searcher {
 public:
  explicit Searcher(int64_t budget) : budget_(budget) {}

  bool OutOfBudget() const { return nodes_ > budget_; }
  int64_t Nodes() const { return nodes_; }

  int Negamax(Bits own, Bits opp, int depth, int alpha, int beta) {
    if (++nodes_ > budget_) return 0;
    const Bits moves = LegalSquares(own, opp);
    if (!moves) {
      if (!LegalSquares(opp, own)) return ExactScale * (Count(own) - Count(opp));
      return -Negamax(opp, own, depth, -beta, -alpha);
    }
    if (depth == 0) return Evaluate(own, opp);
    int best = -Infinity;
    auto tryMove = [&](Bits square) {
      const Bits flips = Flips(own, opp, square);
      const int score = -Negamax(opp & ~flips, own | flips | square, depth - 1, -beta, -alpha);
      best = std::max(best, score);
      alpha = std::max(alpha, score);
      return !OutOfBudget() && alpha < beta;
    };
    // Near the leaves ordering costs more than it saves: corners first, then the rest as they come.
    if (depth < OrderingDepth) {
      for (Bits m = moves & Corners; m; m &= m - 1)
        if (!tryMove(m & (~m + 1))) return OutOfBudget() ? 0 : best;
      for (Bits m = moves & ~Corners; m; m &= m - 1)
        if (!tryMove(m & (~m + 1))) return OutOfBudget() ? 0 : best;
      return best;
    }
    std::array<OrderedMove, 32> ordered;
    const int n = OrderedMoves(own, opp, moves, ordered);
    for (int i = 0; i < n; ++i)
      if (!tryMove(ordered[i].Square)) return OutOfBudget() ? 0 : best;
    return best;
  }

 private:
  int64_t budget_;
  int64_t nodes_ = 0;
};

struct RootMove {
  Bits Square;
  int Score;
};

}  // namespace

SearchedMove SearchBestMove(const Board& board, int32_t mover, int64_t nodeBudget) {
  Bits own = 0, opp = 0;
  for (int col = 1; col <= 8; ++col)
    for (int row = 1; row <= 8; ++row) {
      const int32_t disc = board.Squares[col][row];
      if (disc == mover) own |= Sq(col, row);
      else if (disc != EmptySquare) opp |= Sq(col, row);
    }
  SearchedMove answer;
  const Bits moves = LegalSquares(own, opp);
  if (!moves) return answer;

  std::array<OrderedMove, 32> ordered;
  const int n = OrderedMoves(own, opp, moves, ordered);
  std::array<RootMove, 32> root;
  for (int i = 0; i < n; ++i) root[i] = {ordered[i].Square, 0};
  Bits best = root[0].Square;

  Searcher searcher(nodeBudget);
  const int empties = 64 - Count(own | opp);
  for (int depth = 1; depth <= empties; ++depth) {
    int alpha = -Infinity;
    Bits iterationBest = 0;
    int finished = 0;
    for (int i = 0; i < n; ++i) {
      const Bits flips = Flips(own, opp, root[i].Square);
      const int score = -searcher.Negamax(opp & ~flips, own | flips | root[i].Square, depth - 1, -Infinity, -alpha);
      if (searcher.OutOfBudget()) break;
      root[i].Score = i == 0 || score > alpha ? score : alpha - 1;
      if (score > alpha) {
        alpha = score;
        iterationBest = root[i].Square;
      }
      finished = i + 1;
    }
    if (iterationBest) best = iterationBest;
    if (finished < n) break;
    answer.Depth = depth;
    std::stable_sort(root.begin(), root.begin() + n, [](const RootMove& a, const RootMove& b) { return a.Score > b.Score; });
  }
  const int square = std::countr_zero(best);
  answer.Col = square % 8 + 1;
  answer.Row = square / 8 + 1;
  answer.Nodes = searcher.Nodes();
  return answer;
}

}  // namespace tess
