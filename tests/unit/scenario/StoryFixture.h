#pragma once
// A game on the tiny archive playing a small script written in the test: the header below, then
// the test's scenes.
#include <ostream>
#include <string>
#include <vector>

#include "support/GameFixture.h"

namespace tess::test {

// One text drawn on the screen.
struct Placed {
  int X, Y;
  std::string Text;
  friend bool operator==(const Placed&, const Placed&) = default;
  friend std::ostream& operator<<(std::ostream& os, const Placed& p) {
    return os << "(" << p.X << ", " << p.Y << ") " << p.Text;
  }
};

// The lines of a page as they should be drawn: from x, at y = 520, 540, 560.
inline std::vector<Placed> PageAt(int x, const std::vector<std::string>& lines) {
  std::vector<Placed> page;
  for (size_t k = 0; k < lines.size(); ++k) page.push_back({x, 520 + 20 * static_cast<int>(k), lines[k]});
  return page;
}

// Every channel darkened as ShadeRect does it.
constexpr Rgb Shaded(Rgb c) {
  auto channel = [](Rgb v) { return (v & 0xFF) * 80 / 255; };
  return channel(c >> 16) << 16 | channel(c >> 8) << 8 | channel(c);
}

// The colour of archive picture id (every test picture is one colour).
inline Rgb PictureColour(int id) { return TinyArchive::DefaultColour(id); }

class StoryTest : public GameTest {
 protected:
  // The eight commands and the values the test scenes use. Backgrounds: room 0 (picture 12),
  // garden 1 (picture 13); faces smile 1 and grin 2 (pictures 14, 15); portrait stand 1
  // (picture 26).
  static constexpr const char* Header =
      "bg=1\ncg=2\nmatch=3\nnotice=4\nface=5\nportrait=6\nchoice=7\njump=8\nnine=9\n"
      "room=0\ngarden=1\nkeep=2\nsmile=1\ngrin=2\nnoface=0\nhuge=$7FFFFFFF\nstand=1\nfar=20\n";

  // Boots with Header + body as the script and begins a new game; the Story transition has not
  // ticked yet, so the test can still set the play state its scene needs.
  void BeginStory(const std::string& body) {
    archive.SetScript(std::string(Header) + body);
    BootToTitle();
    host.ClearRecords();
    g().Screens.ResetAndStart(StartMode::NewGame);
  }
  // BeginStory at scene `scene` of `labelKind`, run to the end of the entering transition.
  void StartStory(const std::string& body, int scene = 0, int labelKind = 0) {
    BeginStory(body);
    g().Play.SceneNumber = scene;
    g().Play.LabelKind = static_cast<LabelKind>(labelKind);
    FinishTransition();
  }
  // A click on the story screen, away from any option.
  void ClickOn() { Click(700, 100); }
  // The texts drawn on the screen since the last call, without the prompt.
  std::vector<Placed> TakePage() {
    std::vector<Placed> page;
    for (const TextDrawn& t : host.TextsOn(g().ImageBa))
      if (t.Text != "▼") page.push_back({t.X, t.Y, t.Text});
    host.Texts.clear();
    return page;
  }
  int LineIndex(const std::string& line) const { return game->ScriptLines->IndexOf(line); }
  Rgb Screen(int x, int y) const { return game->ImageBa.Pixel(x, y); }
  Rgb Back(int x, int y) const { return game->BackBuffer->Pixel(x, y); }
};

}  // namespace tess::test
