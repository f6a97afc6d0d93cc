#include "match/Opponent.h"

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

#include "match/BoardFixture.h"

namespace tess {
namespace {

using test::BoardFrom;
using test::With;
using test::PlayMove;
using test::Rows;
using Square = std::pair<int, int>;

// The position as the match flow hands it over at the computer's turn: its legal squares marked
// and Flips counted. Every Flips and Score starts stale, as left over from an earlier turn.
Board ComputerToMove(const Rows& rows) {
  Board board = BoardFrom(rows);
  for (int col = 1; col <= 8; ++col)
    for (int row = 1; row <= 8; ++row) {
      board.Eval[col][row].Flips = 99;
      board.Eval[col][row].Score = 99;
    }
  MarkLegalMoves(board, ComputerSide);
  CountFlips(board);
  return board;
}

// Only the legal marks (and whatever a test adds to Eval): what the picks read.
Board WithLegal(const std::vector<Square>& squares) {
  Board board;
  for (auto [col, row] : squares) board.Marks[col][row] = MarkLegal;
  return board;
}

// A draw that answers r every time and remembers what it was asked.
struct FixedDraw {
  int r = 0;
  std::vector<int> asked;
  Draw AsDraw() {
    return [this](int n) {
      asked.push_back(n);
      return r;
    };
  }
};

Square Chosen(Board board, int level, int r, std::vector<int>* asked = nullptr) {
  FixedDraw draw{r, {}};
  int32_t col = 8, row = 1;  // a stale choice, which ChooseMove must not keep
  ChooseMove(board, level, draw.AsDraw(), col, row);
  if (asked) *asked = draw.asked;
  return {col, row};
}

// --- The opening -------------------------------------------------------------------------------

TEST(OpponentOpeningTest, EveryLevelMapsTheDrawOntoTheOpeningSquaresInRowOrder) {
  Board board;
  SetupBoard(board, BoardSetup::Start, ComputerSide);
  MarkLegalMoves(board, ComputerSide);
  CountFlips(board);
  const std::vector<Square> byDraw = {{4, 3}, {3, 4}, {6, 5}, {5, 6}};
  for (int level = 2; level <= 5; ++level)
    for (int r = 0; r < 4; ++r) {
      SCOPED_TRACE(testing::Message() << "level " << level << " draw " << r);
      std::vector<int> asked;
      EXPECT_EQ(Chosen(board, level, r, &asked), byDraw[r]);
      EXPECT_EQ(asked, std::vector<int>{4});
    }
}

TEST(OpponentOpeningTest, EveryOpeningSquareCapturesAndScoresOne) {
  Board board;
  SetupBoard(board, BoardSetup::Start, ComputerSide);
  MarkLegalMoves(board, ComputerSide);
  CountFlips(board);
  ScoreMoves(board);
  for (auto [col, row] : std::vector<Square>{{4, 3}, {3, 4}, {6, 5}, {5, 6}}) {
    EXPECT_EQ(board.Eval[col][row].Flips, 1);
    EXPECT_EQ(board.Eval[col][row].Score, 1);
  }
  EXPECT_EQ(CountMarks(board, MarkCount::MultiCapture), 0);
}

// --- The deterministic picks -------------------------------------------------------------------

using Pick = void (*)(const Board&, int32_t&, int32_t&);

struct PickCase {
  const char* pick;
  Pick run;
  std::vector<Square> legal;
  Square expected;  // (-1, -1): the pick leaves the choice alone
};

// PickEdgeMove takes the last legal square of its edge walk; PreferCorner takes the top left
// corner first, else the last of the other three.
TEST(OpponentPickTest, EdgeAndCornerPicksOverTheLegalSquares) {
  const PickCase cases[] = {
      {"PickEdgeMove", PickEdgeMove, {{1, 3}, {3, 1}}, {3, 1}},
      {"PickEdgeMove", PickEdgeMove, {{1, 3}, {5, 8}}, {5, 8}},
      {"PickEdgeMove", PickEdgeMove, {{8, 3}, {3, 8}}, {3, 8}},
      {"PickEdgeMove", PickEdgeMove, {{8, 3}, {1, 4}}, {1, 4}},
      {"PickEdgeMove", PickEdgeMove, {{8, 8}, {1, 1}, {8, 1}, {1, 8}, {4, 8}}, {8, 8}},
      {"PickEdgeMove", PickEdgeMove, {{4, 4}, {2, 7}}, {-1, -1}},
      {"PreferCorner", PreferCorner, {{1, 1}, {8, 8}}, {1, 1}},
      {"PreferCorner", PreferCorner, {{1, 8}, {8, 1}, {8, 8}}, {8, 8}},
      {"PreferCorner", PreferCorner, {{1, 8}, {8, 1}}, {8, 1}},
      {"PreferCorner", PreferCorner, {{1, 8}, {4, 4}}, {1, 8}},
      {"PreferCorner", PreferCorner, {{4, 4}, {2, 2}}, {-1, -1}},
  };
  for (const PickCase& c : cases) {
    int32_t col = -1, row = -1;
    c.run(WithLegal(c.legal), col, row);
    EXPECT_EQ(Square(col, row), c.expected) << c.pick << " " << testing::PrintToString(c.legal);
  }
}

TEST(OpponentPickTest, MostFlipsBreaksTiesInColumnOrderWhileDrawsListInRowOrder) {
  Board board = WithLegal({{5, 2}, {2, 5}, {7, 7}});
  board.Eval[5][2] = {3, 2, 1};
  board.Eval[2][5] = {3, 2, 1};
  board.Eval[7][7] = {1, 1, 1};
  board.Eval[6][6] = {9, 9, 1};  // not legal: never counted

  int32_t col = 0, row = 0;
  PickMostFlips(board, col, row);
  EXPECT_EQ(Square(col, row), Square(2, 5));

  FixedDraw draw{0, {}};
  PickRandomMove(board, draw.AsDraw(), col, row);
  EXPECT_EQ(Square(col, row), Square(5, 2));
  PickBestScore(board, draw.AsDraw(), col, row);
  EXPECT_EQ(Square(col, row), Square(5, 2));
  EXPECT_EQ(draw.asked, (std::vector<int>{3, 2}));
}

// --- Scores ------------------------------------------------------------------------------------

struct ScoreCase {
  const char* name;
  Rows rows;
  Square square;
  int32_t flips;
  int32_t score;
};

void PrintTo(const ScoreCase& c, std::ostream* os) { *os << c.name; }

class OpponentScoreTest : public testing::TestWithParam<ScoreCase> {};

TEST_P(OpponentScoreTest, ScoresTheSquare) {
  const ScoreCase& c = GetParam();
  Board board = ComputerToMove(c.rows);
  const auto [col, row] = c.square;
  ASSERT_EQ(board.Marks[col][row], MarkLegal);
  ScoreMoves(board);
  EXPECT_EQ(board.Eval[col][row].Flips, c.flips);
  EXPECT_EQ(board.Eval[col][row].Score, c.score);
  for (int cc = 1; cc <= 8; ++cc)
    for (int rr = 1; rr <= 8; ++rr) {
      const SquareEval& eval = board.Eval[cc][rr];
      if (board.Marks[cc][rr] == MarkLegal) {
        EXPECT_GE(eval.Score, 1) << cc << "," << rr;
      } else {
        EXPECT_EQ(eval.Flips, 0) << cc << "," << rr;
        EXPECT_EQ(eval.Score, 0) << cc << "," << rr;
      }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Recapture, OpponentScoreTest,
    testing::Values(
        // The first walk behind stops on the player's disc at (2,4); far moves on to the empty
        // (8,4) and the second walk, carrying on from (1,4), finds another player's disc.
        ScoreCase{"WalksBehindRefuteTheLine", With({{4, "XX.XXOX."}}), {3, 4}, 2, 1},
        // Had the second walk started again at (2,4) it would refute the east line.
        ScoreCase{"WalkBehindCarriesOnWhereItStopped",
                  With({{4, ".X.XOX.."}, {5, "..X....."}, {6, "..O....."}}), {3, 4}, 2, 2},
        ScoreCase{"TakeBackThroughTheEmptySquareBehind",
                  With({{4, "..XOX..."}, {5, ".X......"}, {6, ".O......"}}), {2, 4}, 2, 1},
        ScoreCase{"NothingBeyondTheClosingDisc",
                  With({{4, "..XO...."}, {5, ".X......"}, {6, ".O......"}}), {2, 4}, 2, 2},
        ScoreCase{"OwnDiscBeyondIsSteppedOver",
                  With({{4, "..XOO..."}, {5, ".X......"}, {6, ".O......"}}), {2, 4}, 2, 2},
        ScoreCase{"OwnDiscBehindKeepsTheLine",
                  With({{4, "O.XOX..."}, {5, ".X......"}, {6, ".O......"}}), {2, 4}, 2, 2},
        ScoreCase{"PlayerDiscBehindAnOpenLine",
                  With({{4, "X.XO...."}, {5, ".X......"}, {6, ".O......"}}), {2, 4}, 2, 1},
        // The west line is worth 2; the south line after it is refuted (the player's (5,8)
        // beyond, the empty (5,4) behind) and adds nothing: it must not knock the score to 1.
        ScoreCase{"ARefutedLineAfterAWorthyOneAddsNothing",
                  With({{5, ".OXX...."}, {6, "....X..."}, {7, "....O..."}, {8, "....X..."}}),
                  {5, 5}, 3, 2}),
    [](const testing::TestParamInfo<ScoreCase>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    EdgesAndCorners, OpponentScoreTest,
    testing::Values(
        ScoreCase{"TopLeftCorner", With({{1, ".XO....."}}), {1, 1}, 1, 3},
        ScoreCase{"BottomRightCorner", With({{8, ".....OX."}}), {8, 8}, 1, 3},
        ScoreCase{"TopEdgeBesideAnEmptyCornerOnePerLine",
                  With({{1, "..XXXO.."}, {2, ".X......"}, {3, ".O......"}}), {2, 1}, 4, 2},
        ScoreCase{"TopEdgeBesideATakenCorner",
                  With({{1, "O.XXXO.."}, {2, ".X......"}, {3, ".O......"}}), {2, 1}, 4, 6},
        ScoreCase{"BottomEdgeBesideAnEmptyCorner", With({{8, "..OXXX.."}}), {7, 8}, 3, 1},
        // Column 7 looks at its own corners (8,1) and (8,8), not at column 1's.
        ScoreCase{"RightCornerEmptyLeftCornerTaken", With({{1, "O..OXX.."}}), {7, 1}, 2, 1},
        ScoreCase{"RightCornerTakenLeftCornerEmpty", With({{1, "...OXX.O"}}), {7, 1}, 2, 3},
        ScoreCase{"LeftEdgeBesideACornerHasNoLimit",
                  With({{3, "X......."}, {4, "X......."}, {5, "O......."}}), {1, 2}, 2, 3},
        ScoreCase{"DiagonalTopLeft", With({{3, "..X....."}, {4, "...X...."}, {5, "....O..."}}),
                  {2, 2}, 2, 1},
        ScoreCase{"DiagonalBottomRight",
                  With({{4, "...O...."}, {5, "....X..."}, {6, ".....X.."}}), {7, 7}, 2, 1},
        ScoreCase{"DiagonalBottomLeft", With({{5, "...O...."}, {6, "..X....."}}), {2, 7}, 1, 1},
        ScoreCase{"DiagonalTopRight", With({{3, ".....X.."}, {4, "....O..."}}), {7, 2}, 1, 1},
        ScoreCase{"DiagonalWithTwoLinesStillOne",
                  With({{2, "..XO...."}, {3, "..X....."}, {4, "...O...."}}), {2, 2}, 2, 1},
        ScoreCase{"DiagonalOfATakenCornerScoresNormally",
                  With({{1, "O......."}, {2, "..XO...."}, {3, "..X....."}, {4, "...O...."}}),
                  {2, 2}, 2, 2}),
    [](const testing::TestParamInfo<ScoreCase>& info) { return std::string(info.param.name); });

// --- Choosing a move ---------------------------------------------------------------------------

struct ChoiceCase {
  const char* name;
  Rows rows;
  int level;
  int r;
  Square expected;
  std::vector<int> asked;  // the draws ChooseMove asked for, by n
};

void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

class OpponentChoiceTest : public testing::TestWithParam<ChoiceCase> {};

TEST_P(OpponentChoiceTest, ChoosesTheSquare) {
  const ChoiceCase& c = GetParam();
  std::vector<int> asked;
  EXPECT_EQ(Chosen(ComputerToMove(c.rows), c.level, c.r, &asked), c.expected);
  EXPECT_EQ(asked, c.asked);
}

// (1,4) takes one disc on the edge, (2,6) three inside.
const Rows SmallEdgeBigInside = With({{4, ".XO....."}, {6, "..XXXO.."}});
// (1,4) takes two discs on the edge, (2,6) three inside.
const Rows FairEdgeBigInside = With({{4, ".XXO...."}, {6, "..XXXO.."}});
// (3,3) takes one disc, (2,6) three; no edge square is legal.
const Rows NoEdge = With({{3, "...XO..."}, {6, "..XXXO.."}});
// The corner (1,1) scores 3, the bottom edge square (4,8) scores 4.
const Rows CornerAndStrongEdge = With({{1, ".XO....."}, {8, "....XXXO"}});
// The corner (1,1) scores 6 and is the only legal square.
const Rows StrongCorner = With({{1, ".XXXXO.."}});
// (1,2), next to the empty corner, scores 3; the allowed (3,4) scores 1.
const Rows GuardedBest = With({{3, "X......."}, {4, "X..XO..."}, {5, "O......."}});
// Only (1,2) and (8,7) are legal, both next to empty corners; (1,2) scores 3, (8,7) 2.
const Rows OnlyGuardedUnequal = With({{3, "X......."}, {4, "X......."}, {5, "O......."}, {7, ".....OX."}});
// Only (1,2) and (8,7) are legal, both next to empty corners, both scoring 3.
const Rows OnlyGuarded =
    With({{3, "X......."}, {4, "X......O"}, {5, "O......X"}, {6, ".......X"}});

INSTANTIATE_TEST_SUITE_P(
    LevelTwo, OpponentChoiceTest,
    testing::Values(
        ChoiceCase{"OneDiscEdgeGivesWayToTheBiggestCapture", SmallEdgeBigInside, 2, 0, {2, 6}, {}},
        ChoiceCase{"BiggerEdgeCaptureIsKept", FairEdgeBigInside, 2, 0, {1, 4}, {}},
        ChoiceCase{"NoEdgeTakesTheBiggestCapture", NoEdge, 2, 0, {2, 6}, {}},
        ChoiceCase{"CornerBeatsTheEdge", CornerAndStrongEdge, 2, 0, {1, 1}, {}},
        ChoiceCase{"GuardedEdgeIsFine", GuardedBest, 2, 0, {1, 2}, {}}),
    [](const testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    ScoredLevels, OpponentChoiceTest,
    testing::Values(
        ChoiceCase{"Level3TakesTheBestScoreNextToAnEmptyCorner", GuardedBest, 3, 0, {1, 2}, {1}},
        ChoiceCase{"Level4KeepsAwayFromTheEmptyCorner", GuardedBest, 4, 0, {3, 4}, {1}},
        ChoiceCase{"Level5KeepsAwayFromTheEmptyCorner", GuardedBest, 5, 0, {3, 4}, {1}},
        ChoiceCase{"Level4WithNothingAllowedFirstDraw", OnlyGuarded, 4, 0, {1, 2}, {2}},
        ChoiceCase{"Level4WithNothingAllowedSecondDraw", OnlyGuarded, 4, 1, {8, 7}, {2}},
        ChoiceCase{"Level5WithNothingAllowed", OnlyGuarded, 5, 1, {8, 7}, {2}},
        ChoiceCase{"Level4WithNothingAllowedStillTakesTheBestScore", OnlyGuardedUnequal, 4, 0, {1, 2}, {1}},
        ChoiceCase{"Level3PrefersTheCorner", CornerAndStrongEdge, 3, 0, {1, 1}, {1}},
        ChoiceCase{"Level4PrefersTheCorner", CornerAndStrongEdge, 4, 0, {1, 1}, {1}},
        ChoiceCase{"Level5TakesTheBetterScore", CornerAndStrongEdge, 5, 0, {4, 8}, {1}},
        ChoiceCase{"Level5TakesACornerThatScoresBest", StrongCorner, 5, 0, {1, 1}, {1}}),
    [](const testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

// --- Draws over whole games --------------------------------------------------------------------

bool AnyLegalEdge(const Board& board) {
  for (int k = 1; k <= 8; ++k)
    for (Square s : {Square{1, k}, Square{8, k}, Square{k, 1}, Square{k, 8}})
      if (board.Marks[s.first][s.second] == MarkLegal) return true;
  return false;
}

bool AnyMultiCapture(const Board& board) {
  for (int col = 1; col <= 8; ++col)
    for (int row = 1; row <= 8; ++row)
      if (board.Marks[col][row] == MarkLegal && board.Eval[col][row].Flips >= 2) return true;
  return false;
}

// The computer at every level against a random player: each choice is a legal square, level 2
// draws only with no legal edge and no multi-disc capture, levels 3 to 5 exactly once.
TEST(OpponentDrawTest, DrawsPerMoveOverRandomGames) {
  std::mt19937 random(7);
  int moves = 0;
  for (int game = 0; game < 80 && !HasFailure(); ++game) {
    const int level = 2 + game % 4;
    Board board;
    SetupBoard(board, BoardSetup::Start, game % 8 < 4 ? PlayerSide : ComputerSide);
    int32_t phase = game % 8 < 4 ? PlayerSide : ComputerSide;
    for (int passes = 0; passes < 2 && !HasFailure();) {
      const int32_t mover = phase;
      MarkLegalMoves(board, mover);
      const int legal = CountMarks(board, MarkCount::Legal);
      phase = OpponentOf(mover);
      if (legal == 0) {
        ++passes;
        continue;
      }
      passes = 0;
      int32_t col = 0, row = 0;
      if (mover == ComputerSide) {
        CountFlips(board);
        std::vector<int> asked;
        const Draw draw = [&](int n) {
          asked.push_back(n);
          return std::uniform_int_distribution<int>(0, n - 1)(random);
        };
        const size_t expectedDraws =
            level > 2 || (!AnyLegalEdge(board) && !AnyMultiCapture(board)) ? 1 : 0;
        ChooseMove(board, level, draw, col, row);
        ++moves;
        EXPECT_EQ(asked.size(), expectedDraws) << "level " << level;
        ASSERT_TRUE(OnBoard(col, row) && board.Marks[col][row] == MarkLegal)
            << "level " << level << " chose " << col << "," << row;
      } else {
        int pick = std::uniform_int_distribution<int>(0, legal - 1)(random);
        for (int i = 0; i < 64 && col == 0; ++i)
          if (board.Marks[i % 8 + 1][i / 8 + 1] == MarkLegal && pick-- == 0) {
            col = i % 8 + 1;
            row = i / 8 + 1;
          }
      }
      PlayMove(board, mover, col, row);
    }
  }
  EXPECT_GT(moves, 1000);
}

}  // namespace
}  // namespace tess
