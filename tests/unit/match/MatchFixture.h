#pragma once
// A game whose match pictures tell what was drawn where: the board (picture 9) is a coordinate
// picture of the screen, the sprite sheet (10) and the digit sheet (3) are coordinate pictures of
// themselves, tagged so that the three never look alike. The script holds the introduction's
// blocks and the two face names.
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "match/BoardFixture.h"
#include "support/GameFixture.h"

namespace tess::test {

inline constexpr Rgb SheetTag = 0x800000, DigitTag = 0x400000;
// Pixel (x, y) of the sprite sheet / the digit sheet; the board's pixels are CoordinateColour.
constexpr Rgb Sheet(int x, int y) { return SheetTag | CoordinateColour(x, y); }
constexpr Rgb Digit(int x, int y) { return DigitTag | CoordinateColour(x, y); }

// What a board square shows, judged by the pixel one in from its top-left corner (the corner
// pixel of a sprite is its transparent colour).
enum class Look { Background, DiscA, DiscB, PickMarker, Other };
const char* LookName(Look look);
inline void PrintTo(Look look, std::ostream* os) { *os << LookName(look); }

inline constexpr const char* CueDisc = "data/wav/h_5.wav";
inline constexpr const char* CuePress = "data/wav/h_1.wav";
inline constexpr const char* CueYourTurn = "data/wav/h_3.wav";
inline constexpr const char* CueRefused = "data/wav/h_4.wav";

extern const char* const IntroScript;

class MatchTest : public GameTest {
 protected:
  void SetUp() override;

  // From the title straight to the Match screen with the first move decided, through the opening
  // (four discs, 1 s) to the first turn.
  void StartMatch(int firstTurn);
  // The same from the title the game shows.
  void EnterMatch(int firstTurn);
  // Puts a position on the board and the screen for `side` (1 or 2) to move: MatchPhase and legal
  // marks as at the start of that side's turn. The records of the host are cleared.
  void SetPosition(const Rows& rows, int side);

  Look SquareLook(int col, int row) const;
  Rgb At(int x, int y) const { return game->ImageBa.Pixel(x, y); }
  void PressSquare(int col, int row);
  void ReleaseAt(int x, int y) { game->MouseUp(MouseButton::Left, x, y); }
  int Count(const std::string& sound) const;
  // Runs the clock `ms` on, returning the time of every disc cue (cue 2) sounded meanwhile.
  std::vector<int64_t> DiscCueTimes(int64_t ms);
  // The texts drawn on the screen since the records were last cleared, as "x,y text".
  std::vector<std::string> ScreenTexts() const;
};

}  // namespace tess::test
