/*
 * Checks the drawing half of a match pixel by pixel: hit ranges and square rectangles as plain
 * functions, then cells, badges, panel marks, the pass button, portraits and the composed starting
 * screen. The fixture first covers the screen with a picture whose pixels encode their own
 * position, so a pixel that still reads CoordinateColour(x, y) shows the board, and one that reads
 * Sheet or Digit tells which sprite pixel landed there. Tests that pass true as the last argument
 * look at the back buffer instead of the screen.
 */
#include "match/MatchDrawing.h"

#include <gtest/gtest.h>

#include "match/MatchFixture.h"

namespace tess::test {
namespace {

struct PixelCase {
  int v, axis, cell;
};

// The edges of the press ranges: 54 pixels per square, two dead pixels between neighbours.
TEST(PixelToCellTest, InclusiveRangesWithGapsBetweenSquares) {
  // Column n takes presses from 49 + 56 * (n - 1) to 53 pixels further, both ends included: column
  // 8 runs from 441 to 494. Rows start two pixels earlier, at 47. The gaps, points off the board
  // and axis values other than 1 and 2 give 0.
  const PixelCase cases[] = {
      {48, 1, 0},  {49, 1, 1},  {102, 1, 1}, {103, 1, 0}, {104, 1, 0}, {105, 1, 2}, {438, 1, 7},
      {441, 1, 8}, {494, 1, 8}, {495, 1, 0}, {46, 2, 0},  {47, 2, 1},  {100, 2, 1}, {101, 2, 0},
      {102, 2, 0}, {103, 2, 2}, {436, 2, 7}, {439, 2, 8}, {492, 2, 8}, {493, 2, 0}, {-5, 1, 0},
      {200, 0, 0}, {200, 3, 0},
  };
  for (const PixelCase& c : cases)
    EXPECT_EQ(PixelToCell(c.v, static_cast<Axis>(c.axis)), c.cell) << "v " << c.v << " axis " << c.axis;
}

TEST(SquareRectTest, FiftyThreePixelSquaresOnAFiftySixPixelPitch) {
  // Left is 49 + 56 * (col - 1) and Top is 47 + 56 * (row - 1), so column 8 starts at 49 + 392 =
  // 441. Right minus Left is 53, one less than the width of the press range.
  EXPECT_EQ(SquareRect(1, 1), (Rect{49, 47, 102, 100}));
  EXPECT_EQ(SquareRect(2, 1), (Rect{105, 47, 158, 100}));
  EXPECT_EQ(SquareRect(8, 8), (Rect{441, 439, 494, 492}));
}

class MatchDrawingTest : public MatchTest {
 protected:
  // The base set-up has to come first, as it puts the coordinate pictures into the archive that
  // the game and picture 9 are drawn from.
  void SetUp() override {
    MatchTest::SetUp();
    BootToTitle();
    g().Files.DrawImage(0, 0, 9, false);
    // Drops whatever the boot recorded, so the checks for silence count only what the test itself
    // causes.
    host.ClearRecords();
  }
  MatchDrawing& draw() { return g().MatchDraw; }
};

struct CellCase {
  int playerColour;
  CellLook look;
  Look shown;
};

TEST_F(MatchDrawingTest, DiscsAndMarkersFollowThePlayersColour) {
  const CellCase cases[] = {
      {1, CellLook::PlayerDisc, Look::DiscA},   {1, CellLook::ComputerDisc, Look::DiscB},
      {2, CellLook::PlayerDisc, Look::DiscB},   {2, CellLook::ComputerDisc, Look::DiscA},
      {1, CellLook::PickMarker, Look::PickMarker}, {2, CellLook::Empty, Look::Background},
  };
  for (const CellCase& c : cases) {
    // Colour 1 gives the player disc A and the computer disc B; colour 2 swaps them.
    g().Match.PlayerColour = static_cast<uint8_t>(c.playerColour);
    // something else to draw over
    draw().DrawCell(3, 5, c.look == CellLook::Empty ? CellLook::PickMarker : CellLook::Empty, false);
    // The square held a different look just before, so a call that draws nothing fails the check.
    draw().DrawCell(3, 5, c.look, false);
    EXPECT_EQ(SquareLook(3, 5), c.shown) << "colour " << c.playerColour << " look " << static_cast<int>(c.look);
  }
  // Square (3,5) starts at x 161 and is 53 wide, so x 214 is the first column to its right.
  EXPECT_EQ(At(214, 300), CoordinateColour(214, 300)) << "nothing outside the square";
  EXPECT_TRUE(host.Sounds.empty()) << "drawing a square is silent";
}

TEST_F(MatchDrawingTest, EveryDiscThatAppearsIsHeardOnce) {
  for (int side : {PlayerSide, ComputerSide}) {
    host.ClearRecords();
    g().Match.PlayerColour = 1;
    draw().DrawDiscWithSound(3, 5, side);
    EXPECT_EQ(SquareLook(3, 5), side == PlayerSide ? Look::DiscA : Look::DiscB);
    EXPECT_EQ(Count(CueDisc), 1) << "side " << side;
    // Together with the count above, this rules out a second sound of another kind.
    EXPECT_EQ(host.Sounds.size(), 1u);
  }
}

TEST_F(MatchDrawingTest, DiscsOnBackBufferLeaveTheScreenAlone) {
  g().Match.PlayerColour = 1;
  draw().DrawCell(8, 8, CellLook::ComputerDisc, true);
  // Square (8,8) starts at (441,439); one pixel in is the spot SquareLook would read on the
  // screen.
  EXPECT_EQ(g().BackBuffer->Pixel(442, 440), Sheet(1, 54));
  EXPECT_EQ(SquareLook(8, 8), Look::Background) << "the screen is untouched";
}

TEST_F(MatchDrawingTest, BadgesGoToTheirSidesOfThePanel) {
  for (int colour : {1, 2}) {
    g().Match.PlayerColour = static_cast<uint8_t>(colour);
    draw().DrawSideBadges(false);
    // The two badges lie 41 rows apart on the sheet.
    const Rgb a = Sheet(107, 1), b = Sheet(107, 42);
    EXPECT_EQ(At(67, 538), colour == 1 ? a : b) << "the player's badge, colour " << colour;
    EXPECT_EQ(At(570, 538), colour == 1 ? b : a) << "the computer's badge, colour " << colour;
    // This point is 38 right and 39 down from the first one, so the sheet pixel moves from (107,1)
    // to (145,40), or 41 rows lower for the other badge.
    EXPECT_EQ(At(105, 577), Sheet(145, 40 + (colour == 1 ? 0 : 41)));
  }
  EXPECT_TRUE(host.Sounds.empty());
}

constexpr Rgb TurnMarkerPixel = Sheet(54, 54);
constexpr Rgb PassMarkerPixel = Sheet(55, 107);

TEST_F(MatchDrawingTest, TurnMarkerClearsTheOtherSideAndItsOwnPassMarker) {
  // Both pass markers go up first, so the turn marker of side 2 can be seen to remove its own and
  // leave the other.
  draw().DrawMatchPanel(PanelMark::Pass, 1, false);
  draw().DrawMatchPanel(PanelMark::Pass, 2, false);
  draw().DrawMatchPanel(PanelMark::Turn, 2, false);
  EXPECT_EQ(At(700, 542), TurnMarkerPixel);
  EXPECT_EQ(At(617, 548), CoordinateColour(617, 548)) << "the computer's pass marker is gone";
  EXPECT_EQ(At(114, 548), PassMarkerPixel);

  draw().DrawMatchPanel(PanelMark::Turn, 1, false);
  EXPECT_EQ(At(197, 542), TurnMarkerPixel);
  EXPECT_EQ(At(700, 542), CoordinateColour(700, 542)) << "the computer's turn marker is cleared";
  EXPECT_EQ(At(114, 548), CoordinateColour(114, 548)) << "the player's pass marker is cleared";
  // The far corner of the player's pass marker: clearing must cover the whole marker, not just its
  // start.
  EXPECT_EQ(At(186, 567), CoordinateColour(186, 567));
}

TEST_F(MatchDrawingTest, PassAndResultMarkersAndTheirClearing) {
  draw().DrawMatchPanel(PanelMark::Pass, 2, false);
  // Two opposite corners are sampled, which pins down both the position and the extent of the
  // marker.
  EXPECT_EQ(At(616, 547), Sheet(54, 106));
  EXPECT_EQ(At(689, 567), Sheet(127, 126));
  draw().DrawMatchPanel(PanelMark::Result, 1, false);
  EXPECT_EQ(At(114, 542), Sheet(54, 127));
  EXPECT_EQ(At(186, 572), Sheet(126, 157));
  draw().DrawMatchPanel(PanelMark::Turn, 1, false);
  draw().DrawMatchPanel(PanelMark::ClearPass, 2, false);
  EXPECT_EQ(At(616, 547), CoordinateColour(616, 547));
  draw().DrawMatchPanel(PanelMark::Pass, 2, false);
  draw().DrawMatchPanel(PanelMark::ClearTurnsAndPasses, 1, false);
  for (Point p : {Point{197, 542}, Point{700, 542}, Point{617, 548}, Point{114, 548}})
    EXPECT_EQ(At(p.X, p.Y), CoordinateColour(p.X, p.Y)) << p.X << "," << p.Y;
}

TEST_F(MatchDrawingTest, RetryMarksAreOneStripNineteenPixelsAMark) {
  draw().DrawMatchPanel(PanelMark::RetryMarks, 3, false);
  // For this mark the number is a count, not a side. Three marks take 3 * 19 = 57 columns, 428 to
  // 484, so 485 still shows the board.
  EXPECT_EQ(At(428, 536), Sheet(53, 86));
  EXPECT_EQ(At(484, 552), Sheet(109, 102));
  EXPECT_EQ(At(485, 540), CoordinateColour(485, 540));
  EXPECT_EQ(At(440, 553), CoordinateColour(440, 553));
  // Restores the bare board, or the three marks from above would still be there.
  g().Files.DrawImage(0, 0, 9, false);
  draw().DrawMatchPanel(PanelMark::RetryMarks, 0, false);
  EXPECT_EQ(At(428, 536), CoordinateColour(428, 536)) << "no retries left draws nothing";
}

TEST_F(MatchDrawingTest, PassButtonInBothStates) {
  draw().DrawPassButton(ButtonLook::Normal, false);
  EXPECT_EQ(At(429, 558), Sheet(0, 106));
  EXPECT_EQ(At(482, 575), Sheet(53, 123));
  draw().DrawPassButton(ButtonLook::Pressed, false);
  // The pressed look lies 18 rows below the normal one on the sheet, which is the height of the
  // button.
  EXPECT_EQ(At(429, 558), Sheet(0, 124));
  EXPECT_EQ(At(483, 558), CoordinateColour(483, 558));
}

TEST_F(MatchDrawingTest, PortraitOnBackBufferClearsTheScreensAreaAtOnce) {
  // Both surfaces get a fill of their own, so a cleared pixel, a blended one and an untouched one
  // can be told apart.
  g().ImageBa.Fill(PortraitArea, 0x123456);
  g().BackBuffer->Fill(WholeScreen, 0x654321);
  draw().DrawPortrait(2, true);
  EXPECT_EQ(At(525, 20), CoordinateColour(525, 20));
  EXPECT_EQ(At(799, 499), CoordinateColour(799, 499));
  EXPECT_EQ(At(524, 20), CoordinateColour(524, 20)) << "the rest of the board stays";
  // Portrait n is picture 25 + n, so portrait 2 shows the colour of picture 27.
  EXPECT_EQ(g().BackBuffer->Pixel(525, 20), TinyArchive::DefaultColour(27));
  EXPECT_EQ(g().BackBuffer->Pixel(540, 20), Rgb{0x654321}) << "only the picture's pixels are blended";

  draw().DrawPortrait(3, false);
  EXPECT_EQ(At(525, 20), TinyArchive::DefaultColour(28));
  draw().DrawPortrait(0, false);
  EXPECT_EQ(At(525, 20), CoordinateColour(525, 20)) << "portrait 0 only clears";
}

// The archive holds the first opponent's portraits only; the numbers of the others' portraits
// would name masks and animation frames.
TEST_F(MatchDrawingTest, PortraitsOfOtherOpponentsDrawNothing) {
  for (int n : {4, 5, 6, -2}) {
    draw().DrawPortrait(n, false);
    EXPECT_EQ(At(525, 20), CoordinateColour(525, 20)) << n;
  }
}

TEST_F(MatchDrawingTest, StartingScreenIsComposedOnBackBuffer) {
  g().Match.PlayerColour = 1;
  g().Match.Stage = 7;
  g().Match.RetriesLeft = 2;
  g().ImageBa.Fill(WholeScreen, 0x123456);
  draw().DrawMatchScreen(MatchScreenPart::Everything);
  const Bitmap& b = *g().BackBuffer;
  EXPECT_EQ(b.Pixel(300, 300), CoordinateColour(300, 300));
  EXPECT_EQ(b.Pixel(67, 538), Sheet(107, 1));
  EXPECT_EQ(b.Pixel(570, 538), Sheet(107, 42));
  EXPECT_EQ(b.Pixel(525, 20), TinyArchive::DefaultColour(26));
  EXPECT_EQ(b.Pixel(330, 553), Digit(150, 0)) << "a blank tens digit";
  // Digits are 15 pixels wide on their sheet: 7 starts at 105, and the blank follows the 9 at 150.
  EXPECT_EQ(b.Pixel(345, 553), Digit(105, 0));
  EXPECT_EQ(b.Pixel(428, 536), Sheet(53, 86));
  // Two marks end at 428 + 38 - 1 = 465.
  EXPECT_EQ(b.Pixel(466, 536), CoordinateColour(466, 536)) << "two retry marks";
  EXPECT_EQ(At(300, 300), Rgb{0x123456}) << "only the portrait area of the screen is touched";
  EXPECT_EQ(host.Sounds.size(), 0u);
}

}  // namespace
}  // namespace tess::test
