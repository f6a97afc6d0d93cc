// Plays a whole game over a script made of the fuzzer's bytes. The first PlanBytes bytes are the
// plan that steers the play, the rest is the script (code page 932), put into ScriptLines in place
// of the archive's own once the form has been created, so nothing is written per run.
//
// Each run boots the game to the title, starts a new game and then makes up to MaxSteps
// decisions. Before each one every transition, disc animation and computer move runs to its end;
// then the next plan byte (round and round the plan) chooses what to do on the current screen:
// a press on one of its hotspots, released there or on another one, then a wait; a menu command;
// or, in a match, one of the hidden test commands that end it.
// Random draws take plan bytes too, so every run can be replayed. At most MaxTicks timer ticks
// run, so every run ends whatever the script does; a script that makes the game go round in
// circles of transitions without ever waiting for the player is caught where it comes round.
//
// A GameError is the game's proper answer to a bad script: the form's dispatch reports it and the
// game goes on. Anything else (a crash, a sanitizer report, another kind of exception, a handler
// that never returns, a game that never waits for the player again) is a fault.
#include "ScriptRun.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <limits>
#include <set>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "gfx/ArchiveTables.h"
#include "gfx/PictureCatalogue.h"
#include "match/Board.h"
#include "match/MatchDrawing.h"
#include "platform/Errors.h"
#include "platform/Paths.h"
#include "platform/VirtualClock.h"
#include "gfx/ScreenLayout.h"
#include "shell/XP_Form.h"

namespace tess::fuzz {

namespace {

constexpr size_t PlanBytes = 16;
constexpr int MaxSteps = 64;
constexpr int MaxTicks = 4000;
constexpr uint8_t FirstMenuDecision = 0xF4;  // decisions from here up give a menu command
constexpr int WaitUnit = 150;                 // ms; a decision waits 0..7 of them after its click
constexpr Point Nowhere{790, 10};             // on no hotspot of any screen

// The plan's bytes in turn, starting again after the last; zeros when there is no plan.
class Plan {
 public:
  explicit Plan(std::span<const uint8_t> bytes) : bytes_(bytes) {}
  uint8_t Next() { return bytes_.empty() ? 0 : bytes_[next_++ % bytes_.size()]; }

 private:
  std::span<const uint8_t> bytes_;
  size_t next_ = 0;
};

// An error reported by the dispatch is looked at while the dispatch still handles it.
void RequireGameError(const std::exception_ptr& error) {
  if (!error) return;
  try {
    std::rethrow_exception(error);
  } catch (const GameError&) {
  } catch (const std::exception& e) {
    std::fprintf(stderr, "a handler raised %s, not a GameError: %s\n", typeid(e).name(), e.what());
    std::abort();
  }
}

// Shows, plays and draws nothing; only the archive exists; draws come from the plan.
class QuietHost : public Host {
 public:
  explicit QuietHost(Plan& plan) : plan_(plan) {}
  bool FileExists(const std::string& path) override { return path == HostPath(ArchiveFile); }
  void ShowMessage(const std::string&) override {}
  void ShowModal(DialogId) override {}
  void CloseMainWindow() override {}
  void PlaySound(const std::string&) override {}
  void TextOut(Bitmap&, int, int, const std::string&) override {}
  int Random(int n) override {
    if (n < 1) {
      std::fprintf(stderr, "a random draw from %d values\n", n);
      std::abort();
    }
    return plan_.Next() % n;
  }
  void ReportError(const std::string&) override { RequireGameError(std::current_exception()); }
  std::string PicturesFolder() override { return std::filesystem::temp_directory_path().string(); }

 private:
  Plan& plan_;
};

Point Centre(const Rect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }

void AddGrid(std::vector<Point>& points, const GridLayout& grid) {
  for (int k = 0; k < grid.Count; ++k) points.push_back(Centre(GridCellRect(k, grid)));
}

class Player {
 public:
  Player(std::span<const uint8_t> plan, std::string_view script) : plan_(plan), host_(plan_), game_(host_, clock_) {
    game_.Dispatch("FormCreate", [this] { game_.FormCreate(); });
    game_.ScriptLines->LoadFromCp932(script);
  }

  void Play() {
    Settle();
    game_.Click(game_.Start_Btn);
    for (int step = 0; step < MaxSteps && ticks_ < MaxTicks; ++step) {
      Settle();
      Decide(plan_.Next());
    }
    game_.Dispatch("FormClose", [this] { game_.FormClose(); });
  }

 private:
  void Decide(uint8_t d) {
    if (d >= FirstMenuDecision) {
      Menu(d - FirstMenuDecision);
      return;
    }
    if (game_.Screens.CurrentScreen() == ScreenState::Match && d % 4 == 0) {
      FinishMatch(d / 4);
      return;
    }
    const std::vector<Point> targets = Targets();
    const Point press = targets[d % 16 % targets.size()];
    const Point release = d & 0x80 ? targets[plan_.Next() % targets.size()] : press;
    game_.MouseMove(press.X, press.Y);
    game_.MouseDown(MouseButton::Left, press.X, press.Y);
    game_.MouseUp(MouseButton::Left, release.X, release.Y);
    Wait(WaitUnit * (d / 16 % 8));
  }

  // What the player can click on the current screen, and a spot off every hotspot.
  std::vector<Point> Targets() const {
    std::vector<Point> points;
    switch (game_.Screens.CurrentScreen()) {
      case ScreenState::Title: AddGrid(points, TitleGrid); break;
      case ScreenState::Gallery:
        AddGrid(points, ThumbRow(1));
        points.push_back(Centre(GalleryLayout.BackRect));
        break;
      case ScreenState::GalleryView: AddGrid(points, GalleryPanelButtons()); break;
      case ScreenState::Retry:
        AddGrid(points, RetryGrid);
        points.push_back(Centre(RetryButton3));
        break;
      case ScreenState::MatchIntro: AddGrid(points, IntroGrid); break;
      case ScreenState::Choice: AddGrid(points, ChoiceGrid); break;
      case ScreenState::Match:
        for (int col = 1; col <= 8; ++col)
          for (int row = 1; row <= 8; ++row)
            if (game_.Board.Marks[col][row] == MarkLegal) points.push_back(Centre(SquareRect(col, row)));
        AddGrid(points, PassButtonLayout);
        break;
      default: break;
    }
    points.push_back(Nowhere);
    return points;
  }

  // The screen-changing commands, the settings, the dialogs and the hidden pass item. The script
  // reload is left out (it would put the archive's script in place of the fuzzer's), and so is
  // closing the window, which this host never does.
  void Menu(int n) {
    MenuItem* const items[] = {&game_.Start_Btn, &game_.ReStart_Btn, &game_.ReSet_Btn, &game_.ON1,
                               &game_.OFF1,      &game_.CG_H,        &game_.CG_F,      &game_.CG_O,
                               &game_.Mes_Btn,   &game_.About_Btn,   &game_.Pass_Btn};
    MenuItem& item = *items[n % std::size(items)];
    if (item.Enabled()) game_.Click(item);
  }

  // A match is long; the hidden test commands end it with a chosen result.
  void FinishMatch(int n) {
    MenuItem* const items[] = {&game_.Game_Btn1, &game_.Game_Btn4, &game_.Game_Btn3, &game_.Game_Btn2};
    game_.Click(*items[n % std::size(items)]);
  }

  // Nothing the player does lands during a transition, a disc animation or the computer's move.
  bool Busy() const {
    return game_.Cha_Timer.Enabled() || game_.Koma_Timer.Enabled() ||
           (game_.Screens.CurrentScreen() == ScreenState::Match && game_.Game_Timer.Enabled());
  }

  // A transition step that comes back to where an earlier one of the same stretch was, with no
  // input in between, is a circle: the game would never wait for the player again. (Other timers,
  // such as the prompt's, may tick between two steps and change nothing.)
  void Settle() {
    std::set<std::vector<int64_t>> stepsSeen;
    while (Busy()) {
      const bool wiping = game_.Cha_Timer.Enabled();
      const int step = game_.Screens.TransitionStep();
      if (!Tick(std::numeric_limits<int64_t>::max())) return;
      const bool newStep = game_.Cha_Timer.Enabled() && (!wiping || game_.Screens.TransitionStep() != step);
      if (newStep && !stepsSeen.insert(Position()).second) {
        std::fprintf(stderr, "the game runs in a circle of transitions: screen %d, scene %d, line %d\n",
                     static_cast<int>(game_.Screens.CurrentScreen()), game_.Play.SceneNumber, game_.Play.ScriptCursor);
        std::abort();
      }
    }
  }

  // Everything that decides where the game goes next by itself.
  std::vector<int64_t> Position() const {
    const PlayState& play = game_.Play;
    const MatchVariables& match = game_.Match;
    std::vector<int64_t> position = {static_cast<int>(game_.Screens.CurrentScreen()), game_.Screens.TransitionStep(),
                                     play.SceneNumber, play.ScriptCursor, static_cast<int>(play.LabelKind), play.Character,
                                     play.CurrentCg, play.CurrentBackground, game_.Story.IntroFaceShown,
                                     game_.TimerStep(game_.CG_Timer), game_.Koma_Timer.Enabled(), game_.Koma.Step,
                                     game_.Game_Timer.Enabled(), static_cast<int>(match.MatchPhase), match.Stage,
                                     static_cast<int>(match.MatchResult), match.RetriesLeft, game_.Progress.CanContinue};
    position.insert(position.end(), game_.Progress.CgUnlocked.begin(), game_.Progress.CgUnlocked.end());
    return position;
  }

  void Wait(int ms) {
    const int64_t end = clock_.Now() + ms;
    while (Tick(end)) {
    }
    if (ticks_ < MaxTicks) clock_.Advance(end - clock_.Now());
  }

  // Runs the next tick due by `limit`, within the run's budget.
  bool Tick(int64_t limit) {
    if (ticks_ >= MaxTicks || !clock_.RunNext(limit)) return false;
    ++ticks_;
    return true;
  }

  Plan plan_;
  QuietHost host_;
  VirtualClock clock_;
  TXP_Form game_;
  int ticks_ = 0;
};

}  // namespace

// Every transition blends through the wipe mask and every CG step decodes its CG: small ones keep
// the many transitions of a run cheap, and the script engine does not care. The backgrounds fill
// the screen as they are: a stretched one took a third of a run's time colouring the screen pixel
// by pixel at every page, and which way a background is drawn depends on its size, never on the
// script (the unit tests take the stretch).
void PrepareArchive(test::TinyArchive& archive) {
  archive.SetMask(PictureId::WipeMask, 1, 1, 255);
  for (const int screenSized : {PictureId::LogoBackground, PictureId::BackgroundBase, PictureId::BackgroundBase + 1})
    archive.SetPicture(screenSized, test::Solid(800, 600, White));
  for (int n = 1; n <= CgCount; ++n) archive.SetCg(n, test::Solid(8, 8, White));
}

void PlayScriptInput(std::span<const uint8_t> input) {
  const size_t plan = std::min(input.size(), PlanBytes);
  const std::string_view script(reinterpret_cast<const char*>(input.data()) + plan, input.size() - plan);
  Player(input.first(plan), script).Play();
}

}  // namespace tess::fuzz
