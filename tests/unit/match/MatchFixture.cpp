/*
 * Sets up the pictures and script a match test runs on, then gives the tests helpers to start a
 * match, lay out a position, press squares and read back what happened. SetUp fills the archive
 * before a test boots the game. SquareLook can then name a square's content by matching one pixel
 * against the sheet coordinate it must have come from, and DiscCueTimes steps the clock to time
 * the sounds.
 */
#include "match/MatchFixture.h"

#include "match/MatchDrawing.h"

namespace tess::test {

namespace {

Bitmap Tagged(int width, int height, Rgb tag) {
  Bitmap b = CoordinatePicture(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) b.SetPixel(x, y, tag | b.Pixel(x, y));
  return b;
}

}  // namespace

const char* const IntroScript =
    "メイド顔=1\n"
    "メイド顔4=4\n"
    "*sel_1\n先手を決めます。\nどちらかのマスを選んでください。\nEND\n"
    "*sel_2_1\n当たり\nEND\n"
    "*sel_2_2\nはずれ\nEND\n"
    "*sel_3\n開始\nEND\n"
    "*sel_m1\n「先手決めです」\n「どうぞ」\nEND\n"
    "*sel_m2_1\n「当たりです」\nEND\n"
    "*sel_m2_2\n「はずれです」\nEND\n"
    "*sel_m3\n「勝負です」\nEND\n";

const char* LookName(Look look) {
  switch (look) {
    case Look::Background: return "background";
    case Look::DiscA: return "disc A";
    case Look::DiscB: return "disc B";
    case Look::PickMarker: return "pick marker";
    case Look::Other: break;
  }
  return "other";
}

void MatchTest::SetUp() {
  archive.SetPicture(9, CoordinatePicture(800, 600));
  archive.SetPicture(10, Tagged(146, 158, SheetTag));
  archive.SetPicture(3, Tagged(165, 23, DigitTag));
  archive.SetScript(IntroScript);
}

void MatchTest::StartMatch(int firstTurn) {
  BootToTitle();
  EnterMatch(firstTurn);
}

void MatchTest::EnterMatch(int firstTurn) {
  // Set before the screen changes, since the opening runs as soon as the Match screen is up.
  game->Match.FirstTurn = game->Match.PlayerColour = static_cast<uint8_t>(firstTurn);
  game->Screens.SetScreen(ScreenState::Match);
  FinishTransition();
  Wait(1000);
  // A failure here returns from this helper only; the calling test still goes on.
  ASSERT_FALSE(game->Koma_Timer.Enabled()) << "the opening is over";
}

void MatchTest::SetPosition(const Rows& rows, int side) {
  game->Board = BoardFrom(rows);
  game->Match.MatchPhase = ToMove(side);
  MarkLegalMoves(game->Board, side);
  // Empty squares are drawn too, so discs of the former position disappear from the screen.
  for (int col = 1; col <= 8; ++col)
    for (int row = 1; row <= 8; ++row) game->MatchDraw.DrawCell(col, row, static_cast<CellLook>(game->Board.Squares[col][row]), false);
  // Comes last so that nothing recorded while laying out the position counts in the test.
  host.ClearRecords();
}

Look MatchTest::SquareLook(int col, int row) const {
  const Rect r = SquareRect(col, row);
  const Rgb p = At(r.Left + 1, r.Top + 1);
  // The sheet's sprites start 53 pixels apart, so one pixel in from a corner is 1 or 54.
  if (p == CoordinateColour(r.Left + 1, r.Top + 1)) return Look::Background;
  if (p == Sheet(1, 1)) return Look::DiscA;
  if (p == Sheet(1, 54)) return Look::DiscB;
  if (p == Sheet(54, 1)) return Look::PickMarker;
  return Look::Other;
}

void MatchTest::PressSquare(int col, int row) {
  const Rect r = SquareRect(col, row);
  game->MouseDown(MouseButton::Left, r.Left + 26, r.Top + 26);
}

int MatchTest::Count(const std::string& sound) const {
  int n = 0;
  for (const std::string& s : host.Sounds) n += s == sound;
  return n;
}

std::vector<int64_t> MatchTest::DiscCueTimes(int64_t ms) {
  std::vector<int64_t> times;
  const int64_t end = clock.Now() + ms;
  // Cues sounded before the call are left out by starting from the present count; two cues at one
  // instant give two equal times.
  int heard = Count(CueDisc);
  while (clock.RunNext(end))
    for (const int now = Count(CueDisc); heard < now; ++heard) times.push_back(clock.Now());
  // Uses up the rest of the span, so the clock has moved exactly `ms` even when the last event
  // came earlier.
  clock.Advance(end - clock.Now());
  return times;
}

std::vector<std::string> MatchTest::ScreenTexts() const {
  std::vector<std::string> out;
  for (const TextDrawn& t : host.TextsOn(game->ImageBa))
    out.push_back(std::to_string(t.X) + "," + std::to_string(t.Y) + " " + t.Text);
  return out;
}

}  // namespace tess::test
