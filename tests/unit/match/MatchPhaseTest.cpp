#include "match/MatchPhase.h"

#include <gtest/gtest.h>

namespace tess::test {
namespace {

// Each side has its own phases, and the disc placed in a Placed phase is that side's: the flow
// turns the bracketed discs to it.
TEST(MatchPhase, EachSideHasItsOwnPhasesAndNoOtherValueHasAny) {
  for (int32_t side : {PlayerSide, ComputerSide}) {
    EXPECT_EQ(PlacedBy(Placed(side)), side);
    EXPECT_NE(ToMove(side), Placed(side));
    EXPECT_NE(ToMove(side), ToMove(OpponentOf(side)));
  }
  for (int32_t notASide : {EmptySquare, 3})
    EXPECT_EQ(ToMove(notASide), MatchPhase::None) << notASide;
  EXPECT_EQ(PlacedBy(MatchPhase::PlayerToMove), EmptySquare);
  EXPECT_EQ(MatchPhaseName(MatchPhase::PlayerMustPass), "PlayerMustPass");
  EXPECT_EQ(MatchPhaseName(static_cast<MatchPhase>(9)), "");
}

}  // namespace
}  // namespace tess::test
