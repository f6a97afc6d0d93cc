/*
 * Checks the rules of the 8 x 8 board: setup, marks, legal moves, placing a disc, the corner rule
 * and counting. Hand-drawn positions cover chosen cases, and random games then compare the rules
 * with a second move generator built on 64-bit sets. Grids are indexed by column, then row, both
 * from 1. In a played turn the order is MarkLegalMoves, PlaceDisc, then turning and settling the
 * marked discs. Legal squares and discs to be turned carry the same mark value, so what a mark
 * means depends on the step just taken.
 */
#include "match/Board.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <random>
#include <utility>
#include <vector>

#include "match/BoardFixture.h"
#include "match/Opponent.h"

namespace tess {
namespace {

using test::BoardFrom;
using test::Picture;
using test::PlayMove;
using test::Rows;
using Square = std::pair<int, int>;

// Lists squares row by row, left to right within a row. Expected lists must use that order,
// because the vectors are compared element by element.
std::vector<Square> LegalSquares(const Board& board) {
  std::vector<Square> squares;
  for (int row = 1; row <= 8; ++row)
    for (int col = 1; col <= 8; ++col)
      if (board.Marks[col][row] == MarkLegal) squares.emplace_back(col, row);
  return squares;
}

// --- Starting position -------------------------------------------------------------------------

TEST(BoardSetupTest, StartingPositionDependsOnWhoMovesFirst) {
  // The same board is set up twice, so the second call must also overwrite the four centre discs
  // left by the first.
  Board board;
  SetupBoard(board, BoardSetup::Start, PlayerSide);
  EXPECT_EQ(Picture(board), (Rows{"........", "........", "........", "...OX...",
                                  "...XO...", "........", "........", "........"}));
  SetupBoard(board, BoardSetup::Start, ComputerSide);
  EXPECT_EQ(Picture(board), (Rows{"........", "........", "........", "...XO...",
                                  "...OX...", "........", "........", "........"}));
}

TEST(BoardSetupTest, StartingPositionClearsEveryGridAndGuardsTheCornerNeighbours) {
  Board board = BoardFrom({"XXXXXXXX", "OOOOOOOO", "XXXXXXXX", "OOOOOOOO",
                           "XXXXXXXX", "OOOOOOOO", "XXXXXXXX", "OOOOOOOO"});
  for (int col = 1; col <= 8; ++col)
    for (int row = 1; row <= 8; ++row) {
      // Fills the marks and evaluations with leftovers that the setup has to replace. All three
      // evaluation values are nonzero, so a field that should become 0 and is skipped shows up.
      board.Marks[col][row] = 3;
      board.Eval[col][row] = {5, 6, 1};
    }
  SetupBoard(board, BoardSetup::Start, PlayerSide);

  // The three neighbours of each corner, twelve squares in all. They start with Allowed at 0; the
  // corners themselves and all other squares start at 1.
  const std::vector<Square> guarded = {{1, 2}, {1, 7}, {8, 2}, {8, 7}, {2, 1}, {2, 2},
                                       {2, 7}, {2, 8}, {7, 1}, {7, 2}, {7, 7}, {7, 8}};
  for (int col = 1; col <= 8; ++col)
    for (int row = 1; row <= 8; ++row) {
      SCOPED_TRACE(testing::Message() << "square " << col << "," << row);
      const bool isGuarded =
          std::find(guarded.begin(), guarded.end(), Square{col, row}) != guarded.end();
      EXPECT_EQ(board.Marks[col][row], MarkNone);
      EXPECT_EQ(board.Eval[col][row].Flips, 0);
      EXPECT_EQ(board.Eval[col][row].Score, 0);
      EXPECT_EQ(board.Eval[col][row].Allowed, isGuarded ? 0 : 1);
    }
}

TEST(BoardSetupTest, OpeningMovesAreTheSameFourSquaresForEitherFirstMover) {
  // The setup swaps the colours along with the first mover, so the mover meets the same pattern
  // either way. At 4,3, for example, the disc below at 4,4 is the opponent's and the one at 4,5
  // the mover's own, which makes a bracket for either side.
  const std::vector<Square> opening = {{4, 3}, {3, 4}, {6, 5}, {5, 6}};
  for (int first : {PlayerSide, ComputerSide}) {
    SCOPED_TRACE(testing::Message() << "first mover " << first);
    Board board;
    SetupBoard(board, BoardSetup::Start, first);
    MarkLegalMoves(board, first);
    EXPECT_EQ(LegalSquares(board), opening);
    EXPECT_EQ(CountMarks(board, MarkCount::Legal), 4);
    // Starting from -1 exposes a count that is never written, as well as one that is added to the
    // old value instead of replacing it.
    int32_t playerDiscs = -1, cpuDiscs = -1;
    CountDiscs(board, playerDiscs, cpuDiscs);
    EXPECT_EQ(playerDiscs, 2);
    EXPECT_EQ(cpuDiscs, 2);
  }
}

// --- Mark housekeeping -------------------------------------------------------------------------

TEST(BoardSetupTest, MarkModesClearOnlyWhatTheySay) {
  Board board = BoardFrom({"XO......", "........", "........", "........",
                           "........", "........", "........", "........"});
  // One mark of each kind on the top row: the placed and the turned mark lie on discs, the legal
  // and the settled one on empty squares.
  board.Marks[1][1] = MarkPlaced;
  board.Marks[2][1] = MarkTurned;
  board.Marks[3][1] = MarkLegal;
  board.Marks[4][1] = MarkSettled;  // stale marks on empty squares survive the settle

  Board cleared = board;
  // Each mode works on its own copy, so both start from the same four marks.
  SetupBoard(cleared, BoardSetup::ClearLegal, 0);
  EXPECT_EQ((std::vector<int32_t>{cleared.Marks[1][1], cleared.Marks[2][1], cleared.Marks[3][1],
                                  cleared.Marks[4][1]}),
            (std::vector<int32_t>{MarkPlaced, MarkTurned, MarkNone, MarkSettled}));

  Board settled = board;
  // Settling turns the placed and the turned mark into settled ones and also removes the legal
  // mark, so it does more than ClearLegal, which leaves the other three as they are.
  SetupBoard(settled, BoardSetup::Settle, 0);
  EXPECT_EQ((std::vector<int32_t>{settled.Marks[1][1], settled.Marks[2][1], settled.Marks[3][1],
                                  settled.Marks[4][1]}),
            (std::vector<int32_t>{MarkSettled, MarkSettled, MarkNone, MarkSettled}));

  // Numbers outside the modes tested above must do nothing at all, even though a valid side is
  // passed with them.
  for (int mode : {2, 3, 5, -1}) {
    Board untouched = board;
    SetupBoard(untouched, static_cast<BoardSetup>(mode), PlayerSide);
    // Compares the whole object at once, squares, marks and evaluations, so a change in any grid
    // is caught. This relies on Board being plain data without pointers to separate storage.
    EXPECT_EQ(std::memcmp(&untouched, &board, sizeof board), 0) << "mode " << mode;
  }
}

TEST(BoardMovesTest, MarkingLegalMovesSettlesTheLastMoveAndReplacesOldLegalMarks) {
  Board board;
  SetupBoard(board, BoardSetup::Start, PlayerSide);
  MarkLegalMoves(board, PlayerSide);
  PlaceDisc(board, PlayerSide, 4, 3);
  // Stands in for the match flow, since PlaceDisc only marks the disc at 4,4 and does not change
  // its side.
  board.Squares[4][4] = PlayerSide;  // the flip animation turned it and left mark 2
  board.Marks[4][4] = MarkSettled;
  board.Marks[8][8] = MarkLegal;     // a stale legal mark from an earlier turn
  // No separate settle call comes first: marking the next side's moves must itself turn the placed
  // mark at 4,3 into a settled one and drop the stale legal mark at 8,8. The computer's only disc,
  // at 5,5, then gives three moves: 3,3 over 4,4, 5,3 over 5,4, and 3,5 over 4,5.
  MarkLegalMoves(board, ComputerSide);
  EXPECT_EQ(Picture(board), (Rows{"........", "........", "..*X*...", "...XX...",
                                  "..*XO...", "........", "........", "........"}));
  EXPECT_EQ(board.Marks[4][3], MarkSettled);
  EXPECT_EQ(board.Marks[4][4], MarkSettled);
  EXPECT_EQ(board.Marks[8][8], MarkNone);
}

// --- Passing and counting ----------------------------------------------------------------------

TEST(BoardMovesTest, ASideWithoutABracketHasNoLegalSquareOnANonFullBoard) {
  // The computer would have to play to the left of the X in column 1, which is off the board, so
  // it has no move although 62 squares are empty. The player brackets the O from 3,1.
  Board board = BoardFrom({"XO......", "........", "........", "........",
                           "........", "........", "........", "........"});
  MarkLegalMoves(board, ComputerSide);
  // A count of zero legal marks is how a side that has to pass shows up.
  EXPECT_EQ(CountMarks(board, MarkCount::Legal), 0);
  MarkLegalMoves(board, PlayerSide);
  EXPECT_EQ(LegalSquares(board), (std::vector<Square>{{3, 1}}));
}

TEST(BoardMovesTest, CountMarksModes) {
  Board board;
  SetupBoard(board, BoardSetup::Start, PlayerSide);
  board.Marks[2][2] = MarkLegal;
  board.Marks[3][3] = MarkLegal;
  board.Marks[4][4] = MarkPlaced;
  // MultiCapture reads the flip counts and not the marks: one flip is not enough, while the two
  // flips set at 8,8 below count even though that square has no legal mark.
  board.Eval[6][7].Flips = 1;
  EXPECT_EQ(CountMarks(board, MarkCount::Legal), 2);
  EXPECT_EQ(CountMarks(board, MarkCount::MultiCapture), 0);
  board.Eval[8][8].Flips = 2;
  EXPECT_EQ(CountMarks(board, MarkCount::MultiCapture), 1);
  // Numbers outside the two modes give 0, although this board holds both legal marks and a square
  // with two flips.
  EXPECT_EQ(CountMarks(board, static_cast<MarkCount>(0)), 0);
  EXPECT_EQ(CountMarks(board, static_cast<MarkCount>(3)), 0);
}

TEST(BoardMovesTest, CountDiscsCountsEachSide) {
  const Board board = BoardFrom({"XXXXXXXX", "X.......", "........", "...OX...",
                                 "...OO...", "........", "........", ".......O"});
  // Ten X are eight in the top row and one each in rows 2 and 4; four O are one in row 4, two in
  // row 5 and one in row 8.
  int32_t playerDiscs = -1, cpuDiscs = -1;
  CountDiscs(board, playerDiscs, cpuDiscs);
  EXPECT_EQ(playerDiscs, 10);
  EXPECT_EQ(cpuDiscs, 4);
}

// --- Placing and flip marks --------------------------------------------------------------------

struct PlaceCase {
  // Serves as the test's name, so it has to be unique in the list below and free of blanks and
  // punctuation.
  const char* name;
  Rows before;
  int32_t side;
  // Column first, then row, the reverse of how the rows of the drawings are read.
  Square square;
  Rows after;  // lower case: discs marked to be turned; no legal marks remain
};

// Lets GoogleTest print the case by name when it fails.
void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

class PlaceDiscTest : public testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceDiscTest, MarksExactlyTheBracketedDiscs) {
  const PlaceCase& c = GetParam();
  Board board = BoardFrom(c.before);
  MarkLegalMoves(board, c.side);
  const auto [col, row] = c.square;
  // Stops the case if the drawing does not make the move legal; the checks after it would then say
  // nothing about flip marks.
  ASSERT_EQ(board.Marks[col][row], MarkLegal);
  const Board before = board;

  PlaceDisc(board, c.side, col, row);

  // Comparing the full picture also shows that the other legal marks are gone, since any that
  // remained on an empty square would be drawn as '*'.
  EXPECT_EQ(Picture(board), c.after);
  EXPECT_EQ(board.Marks[col][row], MarkPlaced);
  // Only the placed disc changes hands here; the match flow turns the others one by one.
  for (int cc = 1; cc <= 8; ++cc)
    for (int rr = 1; rr <= 8; ++rr)
      if (cc != col || rr != row) {
        // The squares are compared with the copy taken before the move, so a PlaceDisc that turned
        // discs itself would fail here.
        EXPECT_EQ(board.Squares[cc][rr], before.Squares[cc][rr]);
      }
}

// Each failing direction is paired with one that works, so the move stays legal. Along the edge,
// 4,1 meets four O up to column 8 and no X behind them, while the O below it is bracketed. In the
// empty-square case the X at 5,4 lies beyond a gap and must not count. At 8,8 the diagonal begins
// with the computer's own disc, so the X behind that stays. The last case turns six discs, the
// longest run that fits between two ends.
INSTANTIATE_TEST_SUITE_P(
    Lines, PlaceDiscTest,
    testing::Values(
        PlaceCase{"AllEightDirections",
                  {"........", ".O.O.O..", "..XXX...", ".OX.XO..",
                   "..XXX...", ".O.X.O..", "...O....", "........"},
                  ComputerSide, {4, 4},
                  {"........", ".O.O.O..", "..xxx...", ".OxOxO..",
                   "..xxx...", ".O.x.O..", "...O....", "........"}},
        PlaceCase{"LineRunningIntoTheEdgeMarksNothing",
                  {"....OOOO", "...O....", "...X....", "........",
                   "........", "........", "........", "........"},
                  PlayerSide, {4, 1},
                  {"...XOOOO", "...o....", "...X....", "........",
                   "........", "........", "........", "........"}},
        PlaceCase{"LineRunningIntoAnEmptySquareMarksNothing",
                  {"........", "..X.....", ".O......", ".OO.X...",
                   "........", "........", "........", "........"},
                  PlayerSide, {1, 4},
                  {"........", "..X.....", ".o......", "XOO.X...",
                   "........", "........", "........", "........"}},
        PlaceCase{"OwnDiscNextToTheMoveMarksNothing",
                  {"........", "........", "........", "........",
                   "....O...", ".....X..", "......O.", ".....OX."},
                  ComputerSide, {8, 8},
                  {"........", "........", "........", "........",
                   "....O...", ".....X..", "......O.", ".....OxO"}},
        PlaceCase{"LongLineUpToTheFarEdge",
                  {"X.......", ".O......", "..O.....", "...O....",
                   "....O...", ".....O..", "......O.", "........"},
                  PlayerSide, {8, 8},
                  {"X.......", ".o......", "..o.....", "...o....",
                   "....o...", ".....o..", "......o.", ".......X"}}),
    [](const testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });

// --- Corner rule -------------------------------------------------------------------------------

struct CornerCase {
  // Column and row are each 1 or 8; CornerTakeable treats any value other than 1 as the far edge.
  Square corner;
  std::vector<Square> neighbours;
};

const std::vector<CornerCase> Corners = {
    {{1, 1}, {{1, 2}, {2, 1}, {2, 2}}},
    {{1, 8}, {{1, 7}, {2, 7}, {2, 8}}},
    {{8, 1}, {{7, 1}, {7, 2}, {8, 2}}},
    {{8, 8}, {{7, 7}, {7, 8}, {8, 7}}},
};

// A board on which `side` can take `corner` along its diagonal.
Board CornerTakeable(Square corner, int32_t side) {
  // The board starts empty, without the four centre discs, but with the guarded squares of a new
  // match. The steps dc and dr point from the corner into the board: for corner 8,1 they are -1
  // and 1, which puts the opponent at 7,2 and the side's own disc at 6,3.
  Board board = BoardFrom(test::EmptyRows);
  const int dc = corner.first == 1 ? 1 : -1;
  const int dr = corner.second == 1 ? 1 : -1;
  board.Squares[corner.first + dc][corner.second + dr] = OpponentOf(side);
  board.Squares[corner.first + 2 * dc][corner.second + 2 * dr] = side;
  return board;
}

TEST(CornerRuleTest, PlayingACornerAllowsItsThreeNeighboursWhoeverPlaysIt) {
  for (const CornerCase& c : Corners)
    for (int32_t side : {PlayerSide, ComputerSide}) {
      SCOPED_TRACE(testing::Message() << "corner " << c.corner.first << "," << c.corner.second
                                      << " side " << side);
      Board board = CornerTakeable(c.corner, side);
      const Board before = board;
      // PlaceDisc is called without marking legal moves first, so what it does to the corner's
      // neighbours cannot depend on those marks.
      PlaceDisc(board, side, c.corner.first, c.corner.second);
      for (int col = 1; col <= 8; ++col)
        for (int row = 1; row <= 8; ++row) {
          const bool neighbour = std::find(c.neighbours.begin(), c.neighbours.end(),
                                           Square{col, row}) != c.neighbours.end();
          // All 64 squares are checked, so opening up the neighbours of a different corner would
          // fail as well.
          EXPECT_EQ(board.Eval[col][row].Allowed, neighbour ? 1 : before.Eval[col][row].Allowed)
              << "square " << col << "," << row;
        }
    }
}

// The move to 2,2 is a real capture, bracketing the O at 3,3 with the X at 4,4, and lies
// diagonally next to the corner 1,1. Only taking the corner itself may lift the guard.
TEST(CornerRuleTest, PlayingNextToACornerChangesNothing) {
  Board board = BoardFrom({"........", "........", "..O.....", "...X....",
                           "........", "........", "........", "........"});
  const Board before = board;
  PlaceDisc(board, PlayerSide, 2, 2);
  for (int col = 1; col <= 8; ++col)
    for (int row = 1; row <= 8; ++row)
      EXPECT_EQ(board.Eval[col][row].Allowed, before.Eval[col][row].Allowed);
}

// --- Agreement with an independent move generator ----------------------------------------------
//
// The reference below keeps each side as a 64-bit set (bit (row-1)*8 + (col-1)) and finds moves
// by shifting the mover's discs across runs of opponent discs, eight directions at once per
// shift: a different method from the square-by-square walks of the rules.

constexpr uint64_t FirstColumn = 0x0101010101010101ULL;
// The eight bits of column 8, that is bits 7, 15 and so on up to 63.
constexpr uint64_t LastColumn = FirstColumn << 7;

// Moves every disc of the set one square at once. A horizontal or diagonal step off the side would
// wrap into a neighbouring row, so the column where wrapped bits land is masked out: 8,1 is bit 7,
// and a step right makes it bit 8, which is 1,2 and gets cleared. Steps up and down need no mask,
// because the bits fall off the end of the 64-bit value.
uint64_t Shift(uint64_t bits, int direction) {
  switch (direction) {
    case 0: return (bits << 1) & ~FirstColumn;   // right
    case 1: return (bits >> 1) & ~LastColumn;    // left
    case 2: return bits << 8;                    // down
    case 3: return bits >> 8;                    // up
    case 4: return (bits << 9) & ~FirstColumn;   // down right
    case 5: return (bits << 7) & ~LastColumn;    // down left
    case 6: return (bits >> 7) & ~FirstColumn;   // up right
    default: return (bits >> 9) & ~LastColumn;   // up left
  }
}

// Maps 1,1 to bit 0 and 8,8 to bit 63. The one must be 64 bits wide, since shifting a plain int
// that far is undefined.
uint64_t Bit(int col, int row) { return uint64_t{1} << ((row - 1) * 8 + (col - 1)); }

uint64_t DiscsOf(const Board& board, int32_t side) {
  uint64_t bits = 0;
  for (int col = 1; col <= 8; ++col)
    for (int row = 1; row <= 8; ++row)
      if (board.Squares[col][row] == side) bits |= Bit(col, row);
  return bits;
}

// Holds the legal squares after MarkLegalMoves, but the discs to be turned after PlaceDisc, as
// both use the same mark value.
uint64_t MarkedSquares(const Board& board) {
  uint64_t bits = 0;
  for (int col = 1; col <= 8; ++col)
    for (int row = 1; row <= 8; ++row)
      if (board.Marks[col][row] == MarkLegal) bits |= Bit(col, row);
  return bits;
}

uint64_t ReferenceMoves(uint64_t own, uint64_t opp) {
  const uint64_t empty = ~(own | opp);
  uint64_t moves = 0;
  for (int dir = 0; dir < 8; ++dir) {
    // Starts with the opponent's discs directly next to the mover's, then grows each run by one
    // square per pass. One disc plus five passes reaches six, the most that fit between the two
    // ends of a line of eight.
    uint64_t run = Shift(own, dir) & opp;
    for (int i = 0; i < 5; ++i) run |= Shift(run, dir) & opp;
    // One more step past the run must land on an empty square. Shorter runs are still in the set,
    // so a single shift finds the moves behind runs of every length.
    moves |= Shift(run, dir) & empty;
  }
  return moves;
}

// Follows a single square outward in each direction. The result is also nonzero for some squares
// that are not legal moves, such as occupied ones, so callers have to test legality first.
uint64_t ReferenceFlips(uint64_t own, uint64_t opp, uint64_t move) {
  uint64_t flips = 0;
  for (int dir = 0; dir < 8; ++dir) {
    uint64_t run = 0;
    uint64_t next = Shift(move, dir);
    while (next & opp) {
      run |= next;
      next = Shift(next, dir);
    }
    // The walk ends on an empty square, off the board, where the set becomes 0, or on an own disc.
    // Only the last makes a bracket, so otherwise the run collected so far is dropped.
    if (next & own) flips |= run;
  }
  return flips;
}

// Checks the move marks, the flip marks of every legal move and, for the computer, its flip
// counts against the reference; returns the legal moves.
uint64_t CheckPosition(const Board& board, int32_t mover) {
  const uint64_t own = DiscsOf(board, mover);
  const uint64_t opp = DiscsOf(board, OpponentOf(mover));
  Board marked = board;
  MarkLegalMoves(marked, mover);
  const uint64_t moves = MarkedSquares(marked);
  // EXPECT and not ASSERT, because GoogleTest's fatal assertions can only be used in functions
  // that return void.
  EXPECT_EQ(moves, ReferenceMoves(own, opp)) << testing::PrintToString(Picture(board));
  // Runs after the moves have been marked, since the counts are expected to be nonzero only on
  // legal squares.
  if (mover == ComputerSide) CountFlips(marked);

  for (int col = 1; col <= 8; ++col)
    for (int row = 1; row <= 8; ++row) {
      const uint64_t flips = ReferenceFlips(own, opp, Bit(col, row));
      if (mover == ComputerSide) {
        // Squares that are not legal must have a count of 0, even where the reference finds flips
        // around them.
        EXPECT_EQ(marked.Eval[col][row].Flips, moves & Bit(col, row) ? std::popcount(flips) : 0);
      }
      if (!(moves & Bit(col, row))) continue;
      // Every move is tried on a fresh copy, so one trial's discs and marks cannot affect the
      // next.
      Board placed = marked;
      PlaceDisc(placed, mover, col, row);
      // Holds only if PlaceDisc also clears the old legal marks; one left over would appear here
      // as an extra disc to turn.
      EXPECT_EQ(MarkedSquares(placed), flips) << "move " << col << "," << row << " on "
                                              << testing::PrintToString(Picture(board));
    }
  return moves;
}

TEST(BoardReferenceTest, AgreesWithABitboardGeneratorOverRandomGames) {
  // The fixed seed repeats the same random numbers on each run. How the distribution maps them to
  // moves is up to the standard library, so the games can differ between libraries.
  std::mt19937 random(20240611);
  int positions = 0;
  // Stops at the first game with a failure, so one broken rule does not fill the log with
  // thousands of reports.
  for (int game = 0; game < 120 && !HasFailure(); ++game) {
    Board board;
    const int32_t first = game % 2 == 0 ? PlayerSide : ComputerSide;
    SetupBoard(board, BoardSetup::Start, first);
    int32_t mover = first;
    // Two passes in a row end the game, which also covers a full board. Any move sets the count
    // back to zero.
    for (int passes = 0; passes < 2 && !HasFailure();) {
      const uint64_t moves = CheckPosition(board, mover);
      ++positions;
      int32_t playerDiscs = 0, cpuDiscs = 0;
      CountDiscs(board, playerDiscs, cpuDiscs);
      EXPECT_EQ(playerDiscs, std::popcount(DiscsOf(board, PlayerSide)));
      EXPECT_EQ(cpuDiscs, std::popcount(DiscsOf(board, ComputerSide)));
      if (moves == 0) {
        ++passes;
      } else {
        passes = 0;
        // Needs at least one move, which the branch above ensures; otherwise the upper bound would
        // be -1, below the lower one.
        int pick = std::uniform_int_distribution<int>(0, std::popcount(moves) - 1)(random);
        uint64_t rest = moves;
        while (pick-- > 0) rest &= rest - 1;
        // Each step above clears the lowest remaining bit, so the lowest one left is the chosen
        // move. The opening moves are bits 19, 26, 37 and 44; a pick of 2 clears the first two and
        // leaves 37, which is column 37 % 8 + 1 = 6 and row 37 / 8 + 1 = 5.
        const int index = std::countr_zero(rest);
        // CheckPosition marked only its own copy, so the moves are marked again on the real board.
        // This also settles the marks of the previous turn.
        MarkLegalMoves(board, mover);
        PlayMove(board, mover, index % 8 + 1, index / 8 + 1);
      }
      // The turn changes after a pass as well as after a move.
      mover = OpponentOf(mover);
    }
  }
  // Guards against games that end too early to test much. With 120 games the bound asks for about
  // 42 positions each, while a game can have up to 60 moves.
  EXPECT_GT(positions, 5000);
}

}  // namespace
}  // namespace tess
