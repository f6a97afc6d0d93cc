/*
 * Plays whole matches on a simulated clock and checks the rules, the timing and the picture
 * together: the opening, presses, turning discs, passes, results and leaving midway. A typical
 * test starts a match, lays out a position, plays a square and waits an exact number of
 * milliseconds before looking at phase, board and pixels. Game_Timer paces the phases, while
 * Koma_Timer turns the discs of one move; a move stops the first while the second runs. Waits
 * therefore add up from the release of the button, and a changed interval shifts every later check
 * in the same test.
 */
#include "match/MatchFlow.h"

#include <gtest/gtest.h>

#include <vector>

#include "match/MatchFixture.h"
#include "shell/screens/Screen.h"

namespace tess::test {
namespace {

using Times = std::vector<int64_t>;

// Each colour is one exact pixel of the sprite sheet and each point below is where it must land,
// so a marker drawn even one pixel off fails Shows.
constexpr Rgb TurnMarker = Sheet(54, 54), PassMarker = Sheet(55, 107), ResultMarker = Sheet(55, 128);
// The computer's points lie 503 pixels to the right of the player's: 197 + 503 = 700, 114 + 503 =
// 617, 115 + 503 = 618.
constexpr Point PlayerTurnAt{197, 542}, CpuTurnAt{700, 542};
constexpr Point PlayerPassAt{114, 548}, CpuPassAt{617, 548};
constexpr Point PlayerResultAt{115, 543}, CpuResultAt{618, 543};
constexpr Point PortraitAt{525, 20};
// The tests expect 1 for the still portrait, 2 after a win and 3 after a loss; the pictures are
// numbers 26 to 28.
constexpr Rgb Portrait(int n) { return TinyArchive::DefaultColour(25 + n); }

class MatchFlowTest : public MatchTest {
 protected:
  // Presses a square and releases the button elsewhere; returns the time of the release.
  int64_t PlaySquare(int col, int row) {
    PressSquare(col, row);
    ReleaseAt(10, 590);
    // Delays are counted from here because the release, not the press, places the disc and starts
    // Game_Timer.
    return clock.Now();
  }
  // Times relative to `start`.
  static Times After(int64_t start, Times times) {
    for (int64_t& t : times) t -= start;
    return times;
  }
  bool Shows(Point p, Rgb colour) const { return At(p.X, p.Y) == colour; }
  // True when the board picture shows again at the point, so it proves that a marker was erased or
  // never drawn.
  bool Cleared(Point p) const { return At(p.X, p.Y) == CoordinateColour(p.X, p.Y); }
  MatchVariables& m() { return g().Match; }
};

// --- The opening -------------------------------------------------------------------------------

TEST_F(MatchFlowTest, OpeningPlacesFourDiscs250MsApartBeforeThePlayersFirstTurn) {
  // The steps of EnterMatch without its one-second wait, which would run past the discs this test
  // watches.
  BootToTitle();
  m().FirstTurn = m().PlayerColour = 1;
  g().Screens.SetScreen(ScreenState::Match);
  FinishTransition();
  EXPECT_EQ(g().Koma_Timer.Interval(), 250);
  EXPECT_EQ(g().Koma.Step, 2);
  host.ClearRecords();
  const int64_t start = clock.Now();

  // Stops at the third disc, while (5,5) is still bare and the model still empty.
  EXPECT_EQ(After(start, DiscCueTimes(750)), (Times{250, 500, 750}));
  EXPECT_EQ(SquareLook(4, 4), Look::DiscB);
  EXPECT_EQ(SquareLook(5, 4), Look::DiscA);
  EXPECT_EQ(SquareLook(4, 5), Look::DiscA);
  EXPECT_EQ(SquareLook(5, 5), Look::Background);
  EXPECT_EQ(g().Board.Squares[4][4], EmptySquare) << "the model is set up only after the last disc";
  EXPECT_EQ(m().MatchPhase, MatchPhase::None);

  EXPECT_EQ(After(start, DiscCueTimes(250)), (Times{1000}));
  EXPECT_EQ(SquareLook(5, 5), Look::DiscB);
  EXPECT_EQ(m().MatchPhase, MatchPhase::PlayerToMove);
  // X is the player and O the computer, with * for a legal square. The star at (3,4) is legal
  // because (4,4) is an O with the player's (5,4) behind it.
  EXPECT_EQ(Picture(g().Board), (Rows{"........", "........", "...*....", "..*OX...",
                                      "...XO*..", "....*...", "........", "........"}));
  EXPECT_EQ(m().PlayerDiscs, 2);
  EXPECT_EQ(m().CpuDiscs, 2);
  EXPECT_EQ(m().AiLevel, 2);
  EXPECT_FALSE(g().Koma_Timer.Enabled());
  EXPECT_EQ(g().Koma_Timer.Interval(), 50);
  EXPECT_EQ(g().Koma.Step, 0);
  EXPECT_FALSE(g().Game_Timer.Enabled());
  EXPECT_TRUE(Shows(PlayerTurnAt, TurnMarker));
  EXPECT_EQ(Count(CueYourTurn), 1);
  EXPECT_TRUE(g().Ani_Timer.Enabled()) << "the portrait comes alive while the player thinks";
  EXPECT_EQ(g().Anim.PortraitAnimMode, 1);
}

// The computer moves first with disc A, at the first tick of Game_Timer, which paces the first
// match of a run at its initial interval; its choice takes the random draw.
TEST_F(MatchFlowTest, ComputerMovingFirstPlaysTheDrawnSquare) {
  StartMatch(2);
  // The opening puts the same looks on the same squares whoever begins; only the owners change, so
  // here disc B is the player's.
  EXPECT_EQ(SquareLook(4, 4), Look::DiscB) << "the player's disc";
  EXPECT_EQ(SquareLook(5, 4), Look::DiscA);
  EXPECT_EQ(m().MatchPhase, MatchPhase::CpuToMove);
  EXPECT_TRUE(Shows(CpuTurnAt, TurnMarker));
  EXPECT_TRUE(Cleared(PlayerTurnAt));
  EXPECT_FALSE(g().Ani_Timer.Enabled());
  EXPECT_TRUE(g().Game_Timer.Enabled());
  EXPECT_EQ(g().Game_Timer.Interval(), 500);

  // Each of the four opening moves turns one disc, so the scripted draw is what settles the
  // choice.
  host.Draws = {2};
  // Waiting 499 and then 1 pins the move to the tick at 500 ms.
  Wait(499);
  EXPECT_EQ(SquareLook(6, 5), Look::Background);
  Wait(1);
  EXPECT_EQ(m().MoveCol, 6);
  EXPECT_EQ(m().MoveRow, 5);
  EXPECT_EQ(SquareLook(6, 5), Look::DiscA);
  EXPECT_EQ(m().MatchPhase, MatchPhase::CpuPlaced);
  // (5,5) stands between the new disc and the computer's (4,5). It is marked now and turned by
  // later ticks.
  EXPECT_EQ(g().Board.Marks[5][5], MarkToTurn);
}

TEST_F(MatchFlowTest, StrengthFollowsTheStage) {
  StartMatch(1);
  // Pairs of stage and expected level. Stages from 6 up give 5, and so do 0 and -1, so a stage
  // outside the usual range still gets a level.
  const std::pair<int, int> levels[] = {{1, 2}, {2, 3}, {3, 3}, {4, 4}, {5, 4}, {6, 5}, {9, 5}, {0, 5}, {-1, 5}};
  for (auto [stage, level] : levels) {
    m().Stage = stage;
    g().MatchPlay.ResetMatch(MatchReset::StartOfPlay);
    EXPECT_EQ(m().AiLevel, level) << "stage " << stage;
  }
}

// --- Presses -----------------------------------------------------------------------------------

TEST_F(MatchFlowTest, PressesBesideLegalSquaresOnlySoundTheRefusal) {
  StartMatch(1);
  host.ClearRecords();
  // The order matters: the press on (4,4) must be last, since the checks at the end look for its
  // stored square.
  const Point presses[] = {{103, 170}, {104, 170}, {230, 100}, {600, 300}, {243, 250}};
  for (Point p : presses) {
    g().MouseDown(MouseButton::Left, p.X, p.Y);
    ReleaseAt(p.X, p.Y);
  }
  EXPECT_EQ(Count(CueRefused), 5);
  // Together with the count above, this shows that no other sound was made.
  EXPECT_EQ(host.Sounds.size(), 5u);
  EXPECT_EQ(m().MatchPhase, MatchPhase::PlayerToMove);
  EXPECT_FALSE(g().Game_Timer.Enabled());
  EXPECT_EQ(m().MoveCol, 4) << "the last press, on the occupied (4,4), is stored all the same";
  EXPECT_EQ(m().MoveRow, 4);
}

TEST_F(MatchFlowTest, ALegalPressDrawsTheDiscAtOnceAndTheReleaseAnywherePlacesIt) {
  StartMatch(1);
  host.ClearRecords();
  // Legal because (4,4) is the computer's and the player's (4,5) lies behind it.
  PressSquare(4, 3);
  EXPECT_EQ(SquareLook(4, 3), Look::DiscA);
  EXPECT_EQ(host.Sounds, std::vector<std::string>{CueDisc});
  EXPECT_EQ(g().Board.Squares[4][3], EmptySquare) << "placed only at the release";
  EXPECT_EQ(g().Input.PressedButton, 1);
  ReleaseAt(790, 10);
  EXPECT_EQ(g().Board.Squares[4][3], PlayerSide);
  EXPECT_EQ(m().MatchPhase, MatchPhase::PlayerPlaced);
  EXPECT_TRUE(g().Game_Timer.Enabled());
  EXPECT_EQ(g().Input.PressedButton, 0);
}

TEST_F(MatchFlowTest, PressesOutsideThePlayersTurnDoNothing) {
  // The computer's first tick is still 500 ms away, so the click falls within its turn.
  StartMatch(2);
  host.ClearRecords();
  Click(230, 180);  // (4,3), legal for the computer
  EXPECT_TRUE(host.Sounds.empty());
  EXPECT_EQ(g().Board.Squares[4][3], EmptySquare);
  EXPECT_EQ(SquareLook(4, 3), Look::Background);
}

// --- The pace of a move ------------------------------------------------------------------------

// The player's move at (3,3) turns (4,3) and (4,4); the computer answers at (4,2), its biggest
// capture, turning them back.
const Rows TwoLineMove = With({{3, "...OX..."}, {4, "...O...."}, {5, "...OX..."}});

// Follows one full exchange. Each disc takes 300 ms: it turns in the model, its picture and cue
// follow 50 ms later, and the next step comes 250 ms after that. The first step falls 50 ms after
// the Game_Timer tick.
TEST_F(MatchFlowTest, DiscsTurn300MsApartAndTheComputerAnswers400MsAfterItsTurnIsShown) {
  StartMatch(1);
  SetPosition(TwoLineMove, PlayerSide);
  host.ClearRecords();
  const int64_t release = PlaySquare(3, 3);
  const int pace = g().Game_Timer.Interval();
  EXPECT_EQ(pace, 500) << "no move has set it yet in this run";

  Wait(pace + 50);
  EXPECT_EQ(g().Board.Squares[4][3], PlayerSide) << "the model turns first";
  EXPECT_EQ(SquareLook(4, 3), Look::DiscB) << "the picture follows 50 ms later";
  EXPECT_EQ(At(PortraitAt.X, PortraitAt.Y), Portrait(1)) << "the still portrait";
  EXPECT_TRUE(g().Koma_Timer.Enabled());
  EXPECT_FALSE(g().Game_Timer.Enabled());

  // The model turns (4,3) at pace + 50 and (4,4) at pace + 350, so the cues fall at pace + 100 and
  // pace + 400.
  EXPECT_EQ(After(release, DiscCueTimes(550)), (Times{pace + 100, pace + 400}));
  EXPECT_EQ(SquareLook(4, 3), Look::DiscA);
  EXPECT_EQ(SquareLook(4, 4), Look::DiscA);
  EXPECT_EQ(m().MatchPhase, MatchPhase::PlayerPlaced);
  Wait(50);
  EXPECT_EQ(m().MatchPhase, MatchPhase::CpuToMove) << "the move ends 300 ms after its last disc";
  // The player had two discs, placed one and turned two, which makes 5; of the computer's three
  // only (4,5) is left.
  EXPECT_EQ(m().PlayerDiscs, 5);
  EXPECT_EQ(m().CpuDiscs, 1);
  EXPECT_TRUE(Shows(CpuTurnAt, TurnMarker));
  EXPECT_EQ(g().Game_Timer.Interval(), 400);

  const int64_t turnShown = clock.Now();
  // 50 ms to the first step and 300 ms for each of two discs.
  EXPECT_EQ(turnShown - release, pace + 650);
  // The computer places its disc at 400, and the next tick at 800 starts the turning. The discs
  // show at 900 and 1200, and the move ends at 1450, just as this span runs out.
  EXPECT_EQ(After(turnShown, DiscCueTimes(1450)), (Times{400, 900, 1200}));
  // MoveCol and MoveRow do not keep the square played, (4,2): the turning reuses them for each
  // disc.
  EXPECT_EQ(m().MoveCol, 4) << "the last disc turned";
  EXPECT_EQ(m().MoveRow, 4);
  EXPECT_EQ(SquareLook(4, 2), Look::DiscB);
  EXPECT_EQ(SquareLook(4, 4), Look::DiscB);
  EXPECT_EQ(m().MatchPhase, MatchPhase::PlayerAnnounced);
  EXPECT_EQ(Count(CueYourTurn), 1);
  EXPECT_TRUE(Shows(PlayerTurnAt, TurnMarker));
  EXPECT_TRUE(g().Ani_Timer.Enabled());

  Wait(399);
  EXPECT_EQ(m().MatchPhase, MatchPhase::PlayerAnnounced);
  Wait(1);
  EXPECT_EQ(m().MatchPhase, MatchPhase::PlayerToMove) << "presses are taken 400 ms after the announcement";
  EXPECT_FALSE(g().Game_Timer.Enabled());
  // (5,1) takes the computer's new disc at (4,2) along the diagonal to the player's (3,3).
  EXPECT_EQ(g().Board.Marks[5][1], MarkLegal);
}

TEST_F(MatchFlowTest, DiscsTurnInRowOrderLeftToRight) {
  // The player's (4,4) takes (5,3) on row 3 and (3,4) on row 4: by columns it would be the other way.
  StartMatch(1);
  // (5,3) is enclosed by (6,2) on the diagonal, (3,4) by (2,4) along the row.
  SetPosition(With({{2, ".....X.."}, {3, "....O..."}, {4, ".XO....."}}), PlayerSide);
  PlaySquare(4, 4);
  Wait(g().Game_Timer.Interval() + 50);
  EXPECT_EQ(g().Board.Squares[5][3], PlayerSide);
  EXPECT_EQ(g().Board.Squares[3][4], ComputerSide);
  Wait(300);
  EXPECT_EQ(g().Board.Squares[3][4], PlayerSide);
}

// --- Passing and the end of a match ------------------------------------------------------------

// After the player's (4,3) the computer has no move; after the player's (6,6) neither side has.
const Rows ComputerBlocked = With({{1, "O......."}, {4, "...O...."}, {5, "...X...."}, {7, "......O."}, {8, ".......X"}});

// The computer is left with (1,1) and (7,7), and no empty square lets either of them enclose a
// player's disc.
TEST_F(MatchFlowTest, WhenTheComputerCannotMoveItPassesAndThePlayerGoesOn) {
  StartMatch(1);
  SetPosition(ComputerBlocked, PlayerSide);
  const int64_t release = PlaySquare(4, 3);
  // One tick of 500 ms, then 50 to the first step and 300 for the single disc.
  Wait(500 + 350);
  ASSERT_EQ(m().MatchPhase, MatchPhase::CpuToMove);
  Wait(399);
  EXPECT_TRUE(Cleared(CpuPassAt));
  Wait(1);
  EXPECT_EQ(m().MatchPhase, MatchPhase::CpuPassed);
  EXPECT_TRUE(Shows(CpuPassAt, PassMarker));
  Wait(400);
  EXPECT_EQ(clock.Now() - release, 1650);
  EXPECT_EQ(m().MatchPhase, MatchPhase::PlayerToMove);
  EXPECT_TRUE(Shows(CpuPassAt, PassMarker)) << "the pass marker stays through the player's turn";
  EXPECT_TRUE(Shows(PlayerTurnAt, TurnMarker));
  EXPECT_FALSE(g().Game_Timer.Enabled());
  // Picture counts rows from 0, so index 5 is row 6 and the star is at (6,6), which takes (7,7)
  // against (8,8).
  EXPECT_EQ(Picture(g().Board)[5], ".....*..");
}

TEST_F(MatchFlowTest, WhenNeitherSideCanMoveTheMatchEndsWithTheCountsAsTheyStand) {
  StartMatch(1);
  SetPosition(ComputerBlocked, PlayerSide);
  PlaySquare(4, 3);
  Wait(1650);
  ASSERT_EQ(m().MatchPhase, MatchPhase::PlayerToMove);
  const int64_t release = PlaySquare(6, 6);
  // By now Game_Timer runs at 400 ms, so a move turning one disc ends after 400 + 350.
  Wait(750);
  EXPECT_EQ(m().MatchPhase, MatchPhase::CpuToMove);
  EXPECT_TRUE(Cleared(CpuPassAt)) << "the computer's turn clears its old pass marker";
  // The computer's pass takes 400 ms; the following tick finds no move for the player either and
  // ends the match.
  Wait(800);
  EXPECT_EQ(m().MatchPhase, MatchPhase::PlayerWon);
  EXPECT_EQ(m().PlayerDiscs, 6);
  EXPECT_EQ(m().CpuDiscs, 1);
  // Empty squares go to nobody: 6 to 1 stays a narrow win although the computer is almost wiped
  // out.
  EXPECT_EQ(m().MatchResult, MatchResult::WonNarrowly);
  EXPECT_EQ(g().Game_Timer.Interval(), 100);
  Wait(100);
  EXPECT_EQ(clock.Now() - release, 1650);
  EXPECT_EQ(m().MatchPhase, MatchPhase::ResultShown);
  EXPECT_TRUE(Shows(PlayerResultAt, ResultMarker));
  EXPECT_TRUE(Cleared(CpuPassAt));
  EXPECT_TRUE(Cleared(PlayerTurnAt));
  EXPECT_EQ(At(PortraitAt.X, PortraitAt.Y), Portrait(2));
}

// The player has no move, the computer one that takes the player's last disc.
const Rows PlayerBlocked = With({{2, "X......."}, {3, "O......."}, {4, "O......."}, {5, "O......."},
                                 {6, "O......."}, {7, "O......."}, {8, "O......."}});

TEST_F(MatchFlowTest, APlayerWithoutAMovePressesThePassButtonAndTheComputerWipesThemOut) {
  StartMatch(1);
  SetPosition(PlayerBlocked, PlayerSide);
  // SetPosition leaves the phase at PlayerToMove, but the missing move is found by the tick that
  // ends PlayerAnnounced, so phase and timer are set by hand.
  m().MatchPhase = MatchPhase::PlayerAnnounced;  // as the computer's move leaves it
  g().Game_Timer.SetEnabled(true);
  Wait(g().Game_Timer.Interval());
  EXPECT_EQ(m().MatchPhase, MatchPhase::PlayerMustPass);
  EXPECT_EQ(At(429, 558), Sheet(0, 106)) << "the pass button";
  EXPECT_FALSE(g().Game_Timer.Enabled());

  host.ClearRecords();
  Click(300, 300);
  EXPECT_TRUE(host.Sounds.empty()) << "a press beside the button does nothing";
  EXPECT_EQ(m().MatchPhase, MatchPhase::PlayerMustPass);

  // The press only changes the button's look; the pass itself happens at the release, even away
  // from the button.
  g().MouseDown(MouseButton::Left, 482, 575);
  EXPECT_EQ(host.Sounds, std::vector<std::string>{CuePress});
  EXPECT_EQ(At(429, 558), Sheet(0, 124)) << "the pressed look";
  ReleaseAt(10, 10);
  EXPECT_EQ(m().MatchPhase, MatchPhase::CpuToMove);
  EXPECT_TRUE(Shows(PlayerPassAt, PassMarker));
  EXPECT_TRUE(Shows(CpuTurnAt, TurnMarker));
  EXPECT_TRUE(g().Game_Timer.Enabled());

  const int pace = g().Game_Timer.Interval();
  Wait(pace);
  // (1,1) is the computer's only move: it encloses (1,2) against (1,3).
  EXPECT_EQ(m().MoveCol, 1);
  EXPECT_EQ(m().MoveRow, 1);
  EXPECT_EQ(SquareLook(1, 1), Look::DiscB);
  Wait(pace + 50);
  EXPECT_EQ(g().Board.Squares[1][2], ComputerSide);
  EXPECT_EQ(m().MatchPhase, MatchPhase::CpuPlaced) << "the end of a move is found by the next turning step";
  // The picture follows after 50 ms and the end of the move 250 ms later, 300 in all.
  Wait(50 + 200 + 50);
  EXPECT_EQ(m().PlayerDiscs, 0);
  EXPECT_EQ(m().CpuDiscs, 8);
  EXPECT_EQ(m().MatchResult, MatchResult::Lost) << "a wipe-out ends the match with squares left";
  EXPECT_EQ(m().MatchPhase, MatchPhase::ResultShown) << "a loss is shown at once";
  EXPECT_TRUE(Shows(CpuResultAt, ResultMarker));
  EXPECT_EQ(At(PortraitAt.X, PortraitAt.Y), Portrait(3));

  Click(300, 300);
  EXPECT_EQ(g().Screens.CurrentScreen(), ScreenState::Retry);
  // A loss leads to Retry and keeps the stage.
  EXPECT_EQ(m().Stage, 1);
}

TEST_F(MatchFlowTest, APlayerWhoTakesTheLastComputerDiscWinsAfterThatMove) {
  StartMatch(1);
  SetPosition(With({{4, "...O...."}, {5, "...X...."}}), PlayerSide);
  const int64_t release = PlaySquare(4, 3);
  // 500 for the tick, 50 to the first step and 300 for the one disc turned.
  Wait(850);
  EXPECT_EQ(m().MatchPhase, MatchPhase::PlayerWon);
  EXPECT_EQ(m().MatchResult, MatchResult::WonNarrowly);
  Wait(99);
  EXPECT_EQ(m().MatchPhase, MatchPhase::PlayerWon);
  Wait(1);
  EXPECT_EQ(clock.Now() - release, 950) << "the win is shown 100 ms after the end of the move";
  EXPECT_EQ(m().MatchPhase, MatchPhase::ResultShown);
  // Digits are 15 pixels wide on their sheet, so x = 45 is the 3. The tens place of a count below
  // ten takes the slot at 150, after the 9.
  EXPECT_EQ(At(198, 546), Digit(150, 0)) << "the player's count, 3";
  EXPECT_EQ(At(213, 546), Digit(45, 0));
  EXPECT_EQ(At(716, 546), Digit(0, 0)) << "the computer's count, 0";
  // The timer is still on when the result appears and is stopped by a later tick, hence the extra
  // wait.
  Wait(400);
  EXPECT_FALSE(g().Game_Timer.Enabled()) << "the pace stops once the result is up";
}

TEST_F(MatchFlowTest, AFullBoardEndsTheMatchAfterTheLastFlip) {
  StartMatch(1);
  // (8,8) is the last empty square. It takes (7,8) along the row; (1,1) has nothing behind it in
  // the corner and stays the computer's.
  SetPosition(With({{1, "OXXXXXXX"}, {2, "XXXXXXXX"}, {3, "XXXXXXXX"}, {4, "XXXXXXXX"}, {5, "XXXXXXXX"},
                    {6, "XXXXXXXX"}, {7, "XXXXXXXX"}, {8, "XXXXXXO."}}),
              PlayerSide);
  PlaySquare(8, 8);
  // 850 ms to the end of the move and 100 more until the win is shown.
  Wait(950);
  EXPECT_EQ(m().PlayerDiscs, 63);
  EXPECT_EQ(m().CpuDiscs, 1);
  EXPECT_EQ(m().MatchResult, MatchResult::WonClearly);
  EXPECT_EQ(m().MatchPhase, MatchPhase::ResultShown);
  // The player's 63 fills both places, 90 / 15 = 6 and 45 / 15 = 3; the computer's 1 leaves the
  // tens slot at 150.
  EXPECT_EQ(At(198, 546), Digit(90, 0));
  EXPECT_EQ(At(213, 546), Digit(45, 0));
  EXPECT_EQ(At(701, 546), Digit(150, 0));
  EXPECT_EQ(At(716, 546), Digit(15, 0));

  Click(300, 300);
  EXPECT_EQ(g().Screens.CurrentScreen(), ScreenState::Story);
  EXPECT_EQ(m().Stage, 2);
}

// --- Results -----------------------------------------------------------------------------------

struct ResultCase {
  int player, cpu;
  MatchResult result;
  ScreenState next;
};

// Runs one body for each pair of final counts, without playing a match to reach them.
class MatchResultTest : public MatchFlowTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(MatchResultTest, CountsDecideTheResultAndTheNextScreen) {
  const ResultCase& c = GetParam();
  StartMatch(1);
  // The board still holds the four opening discs, so the results can only come from these two
  // counts.
  m().PlayerDiscs = c.player;
  m().CpuDiscs = c.cpu;
  g().MatchPlay.FinishMatch();
  EXPECT_EQ(m().MatchResult, c.result);
  const bool won = c.result != MatchResult::Lost;
  EXPECT_EQ(m().MatchPhase, won ? MatchPhase::PlayerWon : MatchPhase::ResultShown) << "a win waits for the next tick";
  EXPECT_TRUE(g().Game_Timer.Enabled());
  // Covers the one tick a win waits for; after a loss the result is already up and must simply
  // stay.
  Wait(100);
  EXPECT_EQ(m().MatchPhase, MatchPhase::ResultShown);
  EXPECT_FALSE(g().Ani_Timer.Enabled());
  EXPECT_EQ(g().Anim.Tick, 0);
  EXPECT_EQ(At(PortraitAt.X, PortraitAt.Y), Portrait(won ? 2 : 3));
  EXPECT_TRUE(Shows(won ? PlayerResultAt : CpuResultAt, ResultMarker));
  EXPECT_TRUE(Cleared(won ? CpuResultAt : PlayerResultAt));
  EXPECT_TRUE(Cleared(PlayerTurnAt)) << "the turn marker gives way to the count";

  Click(600, 100);
  EXPECT_EQ(g().Screens.CurrentScreen(), c.next);
  // Either kind of win moves on one stage.
  EXPECT_EQ(m().Stage, won ? 2 : 1);
}

// 44 and 43 stand on both sides of the line between a clear and a narrow win. A draw at 32 counts
// as lost.
INSTANTIATE_TEST_SUITE_P(Thresholds, MatchResultTest,
                         ::testing::Values(ResultCase{44, 20, MatchResult::WonClearly, ScreenState::Story},
                                           ResultCase{64, 0, MatchResult::WonClearly, ScreenState::Story},
                                           ResultCase{43, 21, MatchResult::WonNarrowly, ScreenState::Story},
                                           ResultCase{34, 30, MatchResult::WonNarrowly, ScreenState::Story},
                                           ResultCase{32, 32, MatchResult::Lost, ScreenState::Retry},
                                           ResultCase{14, 50, MatchResult::Lost, ScreenState::Retry}));

// --- Leaving a match ---------------------------------------------------------------------------

TEST_F(MatchFlowTest, LeavingDuringTheFlipAnimationLeavesNoDiscOnTheTitle) {
  constexpr Rgb TitleColour = 0x0A0B0C;
  // Set before StartMatch, which boots to the title; a plain colour makes any leftover disc pixel
  // stand out.
  archive.SetPicture(5, Solid(800, 600, TitleColour));
  StartMatch(1);
  PlaySquare(4, 3);
  // The tick at 500 has started Koma_Timer, but its first step is due only at 550, so the player
  // leaves with a disc still to turn.
  Wait(520);
  ASSERT_TRUE(g().Koma_Timer.Enabled()) << "the turn of (4,4) is under way";
  host.ClearRecords();
  g().Click(g().ReSet_Btn);
  FinishTransition();
  // Far longer than the rest of the move would take, so a timer left running would have shown
  // itself by a cue or a pixel.
  Wait(2000);
  EXPECT_EQ(g().Screens.CurrentScreen(), ScreenState::Title);
  EXPECT_FALSE(g().Koma_Timer.Enabled());
  EXPECT_FALSE(g().Game_Timer.Enabled());
  EXPECT_EQ(Count(CueDisc), 0);
  EXPECT_EQ(At(220, 220), TitleColour) << "the title picture where (4,4) was";
}

TEST_F(MatchFlowTest, TimerTicksOnAnotherScreenDrawNothing) {
  StartMatch(1);
  PlaySquare(4, 3);
  // Stops between the two halves of a turn: the model changed at 550 and the picture would follow
  // at 600.
  Wait(550);
  ASSERT_EQ(g().Koma.Step, 1) << "(4,4) is turned in the model, its picture due";
  g().Screens.SwitchWithoutWipe(ScreenState::Title);
  // On an all-black screen the comparison below catches a single drawn pixel.
  g().ImageBa.Fill(WholeScreen, Black);
  host.ClearRecords();
  // The ticks are called directly, so this holds even if a timer fires after the screen has
  // changed. The arguments are the values Koma.Step takes: 1 with a picture due, 0 at rest and 2
  // in the opening.
  g().Screens.Current().KomaTick(1);
  g().Screens.Current().KomaTick(0);
  g().Screens.Current().KomaTick(2);
  g().MatchPlay.GameTick();
  EXPECT_EQ(g().ImageBa, Bitmap(800, 600, Black));
  EXPECT_TRUE(host.Sounds.empty());
  // Step and phase also stay put, so the ignored ticks did not advance the move unseen.
  EXPECT_EQ(g().Koma.Step, 1);
  EXPECT_EQ(m().MatchPhase, MatchPhase::PlayerPlaced);
}

}  // namespace
}  // namespace tess::test
