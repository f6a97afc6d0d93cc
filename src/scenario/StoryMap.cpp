// The story is walked the way the interpreter walks it: a scene start steps past the line after
// the label whatever it holds, pages, jumps and choices follow the rules the interpreter plays
// by (StoryStep), and every command line reads the lines the interpreter reads after it. Where
// the story branches (after a match, at a choice) each branch is followed, breadth first, so the
// state recorded for a scene is that of the shortest way to it.
#include "scenario/StoryMap.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <set>
#include <tuple>

#include "platform/IntText.h"
#include "platform/StringList.h"
#include "scenario/Script.h"
#include "scenario/StoryStep.h"

namespace tess {

namespace {

// A story that goes back to an earlier match raises the Stage without end; past this it is not
// followed any further (the game has four stages).
constexpr int32_t LastStageFollowed = 8;

struct Pending {
  StoryState State;
  int32_t OriginLine;  // the line that looks the scene up, for a missing label
  std::string Why;     // what looks it up, for the same
};

class Walker {
 public:
  explicit Walker(const StringList& lines) : lines_(lines) {}

  StoryMap Walk() {
    queue_.push_back({StoryState{}, 0, "a new game starts there"});
    while (!queue_.empty()) {
      Pending next = std::move(queue_.front());
      queue_.pop_front();
      StartScene(next);
    }
    return std::move(map_);
  }

 private:
  using Key = std::tuple<int32_t, int32_t, int32_t, LabelKind, MatchResult, int>;

  // False when this scene was already followed in this state.
  bool FirstVisit(int32_t labelLine, const StoryState& s) {
    return visited_.insert(Key{labelLine, s.SceneNumber, s.Stage, s.LabelKind, s.MatchResult, s.Character}).second;
  }

  void StartScene(const Pending& pending) {
    const StoryState& s = pending.State;
    const std::string label = BuildLabel(s.SceneNumber, s.LabelKind, s.MatchResult, s.Character);
    const int32_t cursor = LineAfter(lines_, label);
    if (cursor == 0) {
      Fault(pending.OriginLine, "no label \"" + label + "\": " + pending.Why);
      return;
    }
    if (!FirstVisit(cursor - 1, s)) return;
    map_.Scenes.push_back({label, cursor - 1, s});
    Follow(cursor, s, true);
  }

  // From line c on, until the story leaves the scene or stops.
  void Follow(int32_t c, StoryState s, bool sceneStart) {
    int x = PlainPageX;
    EndingsSincePage endings;
    while (true) {
      if (!Has(c)) return EndsEarly();
      const int32_t code = CommandCode(lines_, c);
      if (sceneStart && code == 0) {
        map_.HiddenLines.push_back(c++);
        sceneStart = false;
        continue;
      }
      sceneStart = false;
      if (code == 0) {
        if (!FollowPage(c, x)) return;
        x = PlainPageX;
        endings.Clear();
        continue;
      }
      const int32_t line = c++;
      AddCommand(line, code, s.Stage);
      x = code == CmdFace ? FacePageX : PlainPageX;
      switch (code) {
        case CmdCg:
          if (const int32_t p = FindCg(CgTable, AssignmentValue(lines_.Get(line))); p != 0 && s.SceneNumber >= 0)
            s.CgUnlocked[p] = true;
          break;
        case CmdMatch: return AfterMatch(line, s);
        case CmdEndNotice:
          Number(line, "the end notice");
          return;
        case CmdChoice: return AfterChoice(line, s);
        case CmdJump: {
          const auto ending = Number(line, "the jump");
          if (!ending) return;
          s.LabelKind = LabelKind::Ending;
          const std::string label = BuildLabel(*ending, s.LabelKind, s.MatchResult, s.Character);
          const int32_t target = LineAfter(lines_, label);
          if (target == 0) return Fault(line, "no label \"" + label + "\" for the jump");
          if (!endings.Enter(*ending))
            return Fault(line, "the jump goes back to \"" + label +
                                   "\" with no page shown since: the game refuses it");
          // The ending's state is the one a scene start of it needs: SceneNumber is its number.
          StoryState arrival = s;
          arrival.SceneNumber = *ending;
          if (!FirstVisit(target - 1, arrival)) return;
          map_.Scenes.push_back({label, target - 1, arrival});
          c = target;
          break;
        }
        default: break;
      }
    }
  }

  // The page at c, as ShowTextPage reads it; false when the story stops inside it.
  bool FollowPage(int32_t& c, int x) {
    const std::optional<TextPage> page = ReadPage(lines_, c, [&](int32_t line) {
      if (IsLabelLine(lines_.Get(line))) {
        Fault(line, "the story runs on into the label \"" + lines_.Get(line) + "\": the scene before it has no end");
        return false;
      }
      if (!Has(line + 1)) {
        EndsEarly();
        return false;
      }
      return true;
    });
    if (!page) return false;
    if (pages_.insert({c, x}).second) map_.Pages.push_back({c, page->LineCount, x});
    c = page->Next;
    return true;
  }

  void AfterMatch(int32_t line, StoryState s) {
    if (!Has(line + 1)) return EndsEarly();
    if (!lines_.Get(line + 1).empty()) {
      const auto scene = Number(line, "the match");
      if (!scene) return;
      s.SceneNumber = *scene;
    }
    s.CanContinue = true;
    s.LabelKind = LabelKind::Scene;
    if (s.Stage >= LastStageFollowed) return;
    ++s.Stage;
    for (const auto& [result, why] :
         {std::pair{MatchResult::WonClearly, "the scene after a clear win"}, {MatchResult::WonNarrowly, "the scene after a narrow win"}}) {
      StoryState won = s;
      won.MatchResult = result;
      queue_.push_back({won, line, why});
    }
  }

  void AfterChoice(int32_t line, const StoryState& s) {
    const int32_t block = line + 1;
    if (!Has(block + ChoiceBlockLines - 1)) return EndsEarly();
    for (int option = 1; option <= ChoiceOptions; ++option) {
      if (lines_.Get(OptionTextLine(block, option)).empty()) continue;
      const int32_t numberLine = OptionNumberLine(block, option);
      const auto n = ParseInt(lines_.Get(numberLine));
      if (!n) {
        Fault(numberLine, "option " + std::to_string(option) + "'s number line \"" + lines_.Get(numberLine) +
                              "\" is not a number");
        continue;
      }
      const OptionTarget target = TakeOption(option, *n, s.SceneNumber, s.Character);
      StoryState chosen = s;
      chosen.SceneNumber = target.SceneNumber;
      chosen.LabelKind = target.LabelKind;
      chosen.Character = target.Character;
      queue_.push_back({chosen, line, "option " + std::to_string(option) + " of the choice leads there"});
    }
  }

  // The number line after the command at `line`; a fault when it is not one.
  std::optional<int32_t> Number(int32_t line, const std::string& what) {
    if (!Has(line + 1)) {
      EndsEarly();
      return std::nullopt;
    }
    const auto n = ParseInt(lines_.Get(line + 1));
    if (!n) Fault(line + 1, "the number line of " + what + " \"" + lines_.Get(line + 1) + "\" is not a number");
    return n;
  }

  void AddCommand(int32_t line, int32_t code, int32_t stage) {
    if (commands_.insert({line, stage}).second) map_.Commands.push_back({line, code, stage});
  }

  void EndsEarly() { Fault(lines_.Count() - 1, "the script ends in the middle of a scene"); }

  void Fault(int32_t line, std::string message) {
    for (const StoryFault& known : map_.Faults)
      if (known.Line == line && known.Message == message) return;
    map_.Faults.push_back({std::max(line, 0), std::move(message)});
  }

  bool Has(int32_t index) const { return index >= 0 && index < lines_.Count(); }

  const StringList& lines_;
  StoryMap map_;
  std::deque<Pending> queue_;
  std::set<Key> visited_;
  std::set<std::pair<int32_t, int>> pages_;
  std::set<std::pair<int32_t, int32_t>> commands_;
};

}  // namespace

const StoryScene* StoryMap::Find(std::string_view label) const {
  for (const StoryScene& scene : Scenes)
    if (SameTextAscii(scene.Label, label)) return &scene;
  return nullptr;
}

StoryMap MapStory(const StringList& lines) { return Walker(lines).Walk(); }

bool IsLabelLine(std::string_view line) { return line.starts_with('*'); }

}  // namespace tess
