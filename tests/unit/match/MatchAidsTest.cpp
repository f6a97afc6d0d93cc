// The match aids of the 設定 menu, each drawn only while its option is on: the hints, the mark on
// the computer's last move and the running count.
#include <gtest/gtest.h>

#include <vector>

#include "match/MatchDrawing.h"
#include "match/MatchFixture.h"

namespace tess::test {
namespace {

struct Square {
  int Col, Row;
};

// The player moves first: these are the player's legal squares at the first turn.
const std::vector<Square> FirstLegal = {{3, 4}, {4, 3}, {5, 6}, {6, 5}};

class MatchAidsTest : public MatchTest {
 protected:
  // A match the player starts, with one option of Settings set first.
  void StartWith(bool Settings::*option, bool on) {
    BootToTitle();
    game->Settings.*option = on;
    EnterMatch(PlayerSide);
  }
  Point Centre(Square s) const {
    const Rect r = SquareRect(s.Col, s.Row);
    return {r.Left + 26, r.Top + 26};
  }
  Rgb CentreOf(Square s) const { return At(Centre(s).X, Centre(s).Y); }
  bool Plain(Square s) const { return CentreOf(s) == CoordinateColour(Centre(s).X, Centre(s).Y); }
  void Play(Square s) {
    PressSquare(s.Col, s.Row);
    ReleaseAt(10, 590);
  }
  // The square the computer placed its disc on since `before`.
  Square Placed(const Board& before) const {
    for (int col = 1; col <= 8; ++col)
      for (int row = 1; row <= 8; ++row)
        if (before.Squares[col][row] == EmptySquare && game->Board.Squares[col][row] == ComputerSide) return {col, row};
    return {0, 0};
  }
  // The middle of the units digit of the running count in a side's wide box (two digits of 15 x
  // 23 in its middle).
  Rgb UnitsDigit(int side) const {
    const Rect box = GridCellRect(side - 1, ResultLayout);
    return At(box.Left + (box.Width() - 30) / 2 + 15 + 7, box.Top + (box.Height() - 23) / 2 + 11);
  }
  static Rgb DigitLook(int units) { return Digit(units * 15 + 7, 11); }
};

TEST_F(MatchAidsTest, HintsMarkThePlayersLegalSquaresUntilThePlayerMoves) {
  StartWith(&Settings::MoveHints, true);
  const Rgb hint = CentreOf(FirstLegal[0]);
  for (Square s : FirstLegal) {
    EXPECT_FALSE(Plain(s)) << s.Col << "," << s.Row;
    EXPECT_EQ(CentreOf(s), hint);
  }
  EXPECT_TRUE(Plain({1, 1}));
  EXPECT_EQ(SquareLook(3, 4), Look::Background) << "the hint stays inside the square";

  Play(FirstLegal[0]);
  EXPECT_EQ(SquareLook(3, 4), Look::DiscA);
  for (size_t i = 1; i < FirstLegal.size(); ++i) EXPECT_TRUE(Plain(FirstLegal[i]));
}

TEST_F(MatchAidsTest, WithoutHintsTheLegalSquaresArePlain) {
  StartMatch(PlayerSide);
  for (Square s : FirstLegal) EXPECT_TRUE(Plain(s));
}

// Also when the option goes off while the hints are shown: they go with the player's move.
TEST_F(MatchAidsTest, HintsTurnedOffMidTurnStillGoWithTheMove) {
  StartWith(&Settings::MoveHints, true);
  game->Settings.MoveHints = false;
  Play(FirstLegal[0]);
  for (size_t i = 1; i < FirstLegal.size(); ++i) EXPECT_TRUE(Plain(FirstLegal[i]));
}

// Each with its option off and on.
class MatchAidSwitchTest : public MatchAidsTest, public ::testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(OffAndOn, MatchAidSwitchTest, ::testing::Bool());

TEST_P(MatchAidSwitchTest, TheComputersLastMoveIsMarkedUntilThePlayerMoves) {
  const bool on = GetParam();
  StartWith(&Settings::LastMoveMark, on);
  Play(FirstLegal[0]);
  const Board before = game->Board;
  Wait(3000);
  ASSERT_EQ(game->Match.MatchPhase, MatchPhase::PlayerToMove);
  const Square placed = Placed(before);
  ASSERT_GT(placed.Col, 0);
  const Square untouched{5, 5};  // the computer's starting disc, which this opening never turns
  ASSERT_EQ(game->Board.Squares[5][5], ComputerSide);
  EXPECT_EQ(CentreOf(placed) != CentreOf(untouched), on);

  MarkLegalMoves(game->Board, PlayerSide);
  Square reply{0, 0};
  for (int col = 1; col <= 8 && !reply.Col; ++col)
    for (int row = 1; row <= 8 && !reply.Col; ++row)
      if (game->Board.Marks[col][row] == MarkLegal) reply = {col, row};
  Play(reply);
  EXPECT_EQ(CentreOf(placed), CentreOf(untouched)) << "the mark goes as the player moves";
}

TEST_P(MatchAidSwitchTest, TheRunningCountShowsBothSidesDiscsInTheWideBoxes) {
  const bool on = GetParam();
  StartWith(&Settings::RunningCount, on);
  const Rect box = GridCellRect(0, ResultLayout);
  if (on) {
    EXPECT_EQ(UnitsDigit(PlayerSide), DigitLook(2));
    EXPECT_EQ(UnitsDigit(ComputerSide), DigitLook(2));
  } else {
    EXPECT_EQ(At(box.Left + 40, box.Top + 10), CoordinateColour(box.Left + 40, box.Top + 10));
  }
  Play(FirstLegal[0]);
  Wait(3000);
  ASSERT_EQ(game->Match.MatchPhase, MatchPhase::PlayerToMove);
  if (on) {
    EXPECT_EQ(UnitsDigit(PlayerSide), DigitLook(game->Match.PlayerDiscs % 10));
    EXPECT_EQ(UnitsDigit(ComputerSide), DigitLook(game->Match.CpuDiscs % 10));
  }
}

}  // namespace
}  // namespace tess::test
