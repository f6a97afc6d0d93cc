#pragma once
// The kinds of label the story goes to next, and the match results a scene's label depends on.
#include <cstdint>

namespace tess {

// What the next label is, which decides how it is built (see BuildLabel).
enum class LabelKind : uint8_t {
  Scene = 0,            // a scene's own label, or "*op" for scene 0
  FirstOption = 1,      // the scene after a choice's first or second option ("com_")
  SecondOption = 2,
  CharacterChange = 3,  // the scene of the choice's third option, the change of character
  Ending = 4,           // an ending jumped to
};
// The kind of label that choice option 1..3 leads to.
constexpr LabelKind OptionLabel(int option) {
  return option == 1 ? LabelKind::FirstOption : option == 2 ? LabelKind::SecondOption : LabelKind::CharacterChange;
}

// How the last match ended; the scene after a narrow win has a label of its own.
enum class MatchResult : uint8_t { None = 0, WonClearly = 1, WonNarrowly = 2, Lost = 3 };  // a draw is lost

}  // namespace tess
