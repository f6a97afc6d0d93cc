// The shipped script, packed as the game folder holds it, played through the real interpreter down
// every branch: the pages the game shows are the pages the story map lists, so what the warp and
// the checker read is what a player sees.
#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "pack/ScriptPacking.h"
#include "platform/StringList.h"
#include "scenario/Script.h"
#include "scenario/StoryMap.h"
#include "scenario/StoryStep.h"
#include "support/GameFixture.h"

namespace tess::test {
namespace {

struct Page {
  int32_t FirstLine, LineCount;
  int X;
  auto operator<=>(const Page&) const = default;
  friend std::ostream& operator<<(std::ostream& os, const Page& p) {
    return os << "line " << p.FirstLine + 1 << " +" << p.LineCount << " at x = " << p.X;
  }
};

// The play state a scene start reads, as a new game or a won match leaves it.
struct Start {
  int32_t SceneNumber = 0;
  tess::LabelKind LabelKind = tess::LabelKind::Scene;
  tess::MatchResult MatchResult = tess::MatchResult::None;
  uint8_t Character = 1;
  int32_t Stage = 1;
  // What the labels are built from; the Stage changes no page.
  auto Scene() const { return std::tuple(SceneNumber, LabelKind, MatchResult, Character); }
};

// A way through the story: a start, and the options it takes at the choices it meets.
struct Way {
  Start From;
  std::vector<int> Options;
};

constexpr int OptionY[] = {0, 525, 545, 565};  // the rows of the three options, for the pointer
constexpr int StepLimit = 2000;                // clicks and choices on one way, far more than a scene needs

class ShippedStoryTest : public GameTest {
 protected:
  void SetUp() override {
    std::ifstream file(TESS_SHIPPED_SCRIPT, std::ios::binary);
    ASSERT_TRUE(file) << TESS_SHIPPED_SCRIPT;
    std::ostringstream text;
    text << file.rdbuf();
    std::vector<std::string> warnings;
    archive.SetScriptBytes(PackScript(text.str(), warnings));
    BootToTitle();
  }

  // Every way from a new game, breadth first; each scene start is played once.
  std::set<Page> PlayEveryWay() {
    Arrive(Start{});
    while (!ways_.empty()) {
      const Way way = ways_.front();
      ways_.pop_front();
      Play(way);
    }
    return shown_;
  }

 private:
  // Queues a way from `start` unless one came there already; true when it is new.
  bool Arrive(const Start& start, std::vector<int> options = {}) {
    if (!scenes_.insert(start.Scene()).second) return false;
    ways_.push_back({start, std::move(options)});
    return true;
  }

  // A new game put at `way`'s start, as the warp does, then played: every page turned, the
  // choices taken as the way says, until a match (both wins are queued), the way's first choice
  // not yet taken (every live option is queued), the end notice or a scene already played.
  void Play(const Way& way) {
    g().Screens.ResetAndStart(StartMode::NewGame);
    g().Play.SceneNumber = way.From.SceneNumber;
    g().Play.LabelKind = way.From.LabelKind;
    g().Play.Character = way.From.Character;
    g().Match.MatchResult = way.From.MatchResult;
    g().Match.Stage = way.From.Stage;
    host.Texts.clear();
    size_t taken = 0;
    for (int step = 0; step < StepLimit; ++step) {
      Settle();
      switch (g().Screens.CurrentScreen()) {
        case ScreenState::Story:
          TakePage();
          Click(700, 100);
          break;
        case ScreenState::Choice:
          if (taken == way.Options.size()) {
            for (int option = 1; option <= ChoiceOptions; ++option) {
              if (g().Input.ActiveButtons[option] == 0) continue;
              std::vector<int> options = way.Options;
              options.push_back(option);
              ways_.push_back({way.From, options});
            }
            return;
          }
          Choose(way.Options[taken++]);
          // The option taken has set the next scene start; a way that reaches one played before
          // ends here, and the first to reach it goes on.
          if (!scenes_.insert(Here().Scene()).second) return;
          break;
        case ScreenState::MatchIntro:
          for (const MatchResult result : {MatchResult::WonClearly, MatchResult::WonNarrowly}) {
            Start won = Here();
            won.MatchResult = result;
            ++won.Stage;
            Arrive(won);
          }
          return;
        case ScreenState::EndNotice: return;
        default:
          ADD_FAILURE() << "the story left for screen " << static_cast<int>(g().Screens.CurrentScreen());
          return;
      }
    }
    ADD_FAILURE() << "no match, choice or end notice after " << StepLimit << " steps from scene "
                  << way.From.SceneNumber;
  }

  Start Here() {
    return {g().Play.SceneNumber, g().Play.LabelKind, g().Match.MatchResult, g().Play.Character, g().Match.Stage};
  }

  // Runs the clock through wipes and CGs, until the story or a branch point stands and waits.
  void Settle() {
    const int64_t end = clock.Now() + 20000;
    while ((g().Cha_Timer.Enabled() || g().Screens.CurrentScreen() == ScreenState::CgShow) && clock.RunNext(end)) {
    }
  }

  void Choose(int option) {
    g().MouseDown(MouseButton::Left, 300, OptionY[option]);
    host.Texts.clear();  // the pressed option drawn grey
    g().MouseUp(MouseButton::Left, 300, OptionY[option]);
  }

  // The page drawn since the last call, if one was: its lines are found in the script from where
  // the page left the cursor, which is past the page and the page break that ended it, if one did.
  void TakePage() {
    std::vector<TextDrawn> texts;
    for (const TextDrawn& t : host.TextsOn(g().ImageBa))
      if (t.Text != "▼") texts.push_back(t);
    host.Texts.clear();
    if (texts.empty()) return;
    const StringList& lines = *g().ScriptLines;
    const int32_t count = static_cast<int32_t>(texts.size());
    const int32_t cursor = g().Play.ScriptCursor;
    std::vector<int32_t> firsts;
    for (const int32_t first : {cursor - count, cursor - count - 1}) {
      if (first < 0 || (first != cursor - count && lines.Get(cursor - 1) != PageBreakLine)) continue;
      bool same = true;
      for (int32_t k = 0; k < count; ++k) {
        const TextDrawn& t = texts[k];
        same = same && t.X == texts[0].X && t.Y == 520 + 20 * k && t.Text == lines.Get(first + k);
      }
      if (same) firsts.push_back(first);
    }
    if (firsts.size() != 1) {
      ADD_FAILURE() << "texts from \"" << texts[0].Text << "\" at (" << texts[0].X << ", " << texts[0].Y
                    << ") are no page before line " << cursor + 1;
      return;
    }
    shown_.insert({firsts[0], count, texts[0].X});
  }

  std::deque<Way> ways_;
  std::set<std::tuple<int32_t, LabelKind, MatchResult, uint8_t>> scenes_;
  std::set<Page> shown_;
};

TEST_F(ShippedStoryTest, TheInterpreterShowsEveryPageTheStoryMapListsAndNoOther) {
  const std::set<Page> shown = PlayEveryWay();
  const StoryMap story = MapStory(*g().ScriptLines);
  EXPECT_TRUE(story.Faults.empty());
  std::set<Page> listed;
  for (const StoryPage& page : story.Pages) listed.insert({page.FirstLine, page.LineCount, page.X});
  ASSERT_FALSE(listed.empty());
  for (const Page& page : listed) EXPECT_TRUE(shown.contains(page)) << "listed, never shown: " << page;
  for (const Page& page : shown) EXPECT_TRUE(listed.contains(page)) << "shown, not listed: " << page;
}

}  // namespace
}  // namespace tess::test
