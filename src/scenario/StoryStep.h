#pragma once
// The script's rules for the story's steps, in one place: how far a page of text reaches, which
// endings a jump may still go to, and where each option of a choice leads. The interpreter plays
// the story by these rules and the story map follows every branch by the same ones, so what
// starts a game at a scene or checks a script reads the story as the game runs it. A line is a
// command when its command code (CommandCode) is not 0; a command takes one step, its line.
#include <cstdint>
#include <functional>
#include <optional>
#include <set>

#include "scenario/Labels.h"

namespace tess {

class StringList;

inline constexpr int32_t PageLines = 3;                  // the most lines a page shows
inline constexpr int PlainPageX = 100, FacePageX = 200;  // where a page's lines start: alone, or beside a face

struct TextPage {
  int32_t LineCount;  // 1..PageLines
  int32_t Next;       // the line after the page and the page break that ends it, if one does
};

// Given each line of a page as the page reaches it, before the line after it is read: the game
// draws the line there, the story map checks that the story may read on. False stops the page.
using PageLineReached = std::function<bool(int32_t line)>;

// The page of text from line `first`: it ends after PageLines lines, before a line with a "="
// after its first character (whether or not its name is a command) or at a page break, which it
// takes with it. A page break that starts a page is shown as text. Returns nothing when `reached`
// stopped it; a line past the script's end is refused as StringList::Get refuses it.
std::optional<TextPage> ReadPage(const StringList& lines, int32_t first, const PageLineReached& reached);

// The endings the story has jumped to since it last showed a page (or started a scene). A jump
// to one of them again goes round in a circle, and the player would never see a page again.
class EndingsSincePage {
 public:
  // False when the story already jumped to `ending` since the last page.
  bool Enter(int32_t ending) { return endings_.insert(ending).second; }
  void Clear() { endings_.clear(); }

 private:
  std::set<int32_t> endings_;
};

// A choice block, the lines after the choice command: the texts of the options (an empty one is
// no option), then for options 1 and 2 the scene each leads to and for option 3 a Character.
inline constexpr int32_t ChoiceOptions = 3;
inline constexpr int32_t ChoiceBlockLines = 2 * ChoiceOptions;
constexpr int32_t OptionTextLine(int32_t block, int32_t option) { return block + option - 1; }
constexpr int32_t OptionNumberLine(int32_t block, int32_t option) { return block + ChoiceOptions + option - 1; }

// What the next scene's label is built from once an option is taken.
struct OptionTarget {
  int32_t SceneNumber;
  tess::LabelKind LabelKind;
  uint8_t Character;
};

// Option `option` (1..ChoiceOptions), whose number line holds `number`, taken in scene
// `sceneNumber` of `character`. Options 1 and 2 lead to the scene they name. Option 3 leads to
// the change scene: of the Character it names, from its scene 1, when the game has a story and
// pictures for that one; any other number replays the current Character's change scene.
OptionTarget TakeOption(int32_t option, int32_t number, int32_t sceneNumber, uint8_t character);

}  // namespace tess
