/*
 * Builds a fresh JSON snapshot of the running game for the sim's scripts, reading the form through
 * a const reference. GameState assembles the top-level object, and the helpers turn arrays, the
 * board, timers and menu items into nested values. SimRunner prints the result for its state
 * command and looks up single fields in it for expect, so a renamed key or a changed value format
 * breaks the scripts that check it.
 */
#include "sim/GameState.h"

#include <optional>
#include <string>

#include "scenario/StoryMap.h"
#include "shell/XP_Form.h"

namespace tess {

namespace {

void AddPlayState(Json& state, const PlayState& play, const PointerInput& input) {
  state.Add("PressedButton", input.PressedButton)
      .Add("SceneNumber", play.SceneNumber)
      .Add("ScriptCursor", play.ScriptCursor)
      .Add("CurrentCg", play.CurrentCg)
      .Add("CurrentBackground", play.CurrentBackground)
      .Add("TitleButton", input.TitleButton)
      .Add("LabelKind", static_cast<int>(play.LabelKind))
      .Add("Character", play.Character);
}

// The phase goes in twice, as its number and as its name, so a script can check either.
void AddMatchVariables(Json& state, const MatchVariables& match) {
  state.Add("MatchPhase", static_cast<int>(match.MatchPhase))
      .Add("MatchPhaseName", std::string(MatchPhaseName(match.MatchPhase)))
      .Add("Stage", match.Stage)
      .Add("AiLevel", match.AiLevel)
      .Add("PlayerColour", match.PlayerColour)
      .Add("FirstTurn", match.FirstTurn)
      .Add("MatchResult", static_cast<int>(match.MatchResult))
      .Add("HiddenPick", match.HiddenPick)
      .Add("RetriesLeft", match.RetriesLeft)
      .Add("PlayerDiscs", match.PlayerDiscs)
      .Add("CpuDiscs", match.CpuDiscs)
      .Add("MoveCol", match.MoveCol)
      .Add("MoveRow", match.MoveRow);
}

// Elements 1..last of a game array whose entry 0 is unused.
template <typename Array>
Json FromOne(const Array& values, size_t last) {
  // The array needs at least last + 1 entries. Json::Find counts array elements from 1, so leaving
  // out entry 0 makes the path "ActiveButtons.3" find ActiveButtons[3].
  Json list = Json::Array();
  for (size_t i = 1; i <= last; ++i) list.Push(static_cast<int64_t>(values[i]));
  return list;
}

// Eight columns of eight rows, [col][row] as the board is indexed.
template <typename Read>
Json Grid(Read read) {
  // The column must stay the outer loop: "Board.Squares.3.5" takes the third column, then its
  // fifth row, which is Squares[3][5].
  Json columns = Json::Array();
  for (int col = 1; col <= 8; ++col) {
    Json rows = Json::Array();
    for (int row = 1; row <= 8; ++row) rows.Push(read(col, row));
    columns.Push(std::move(rows));
  }
  return columns;
}

Json BoardValue(const Board& board) {
  return Json::Object()
      .Add("Squares", Grid([&](int c, int r) { return board.Squares[c][r]; }))
      .Add("Marks", Grid([&](int c, int r) { return board.Marks[c][r]; }))
      .Add("Allowed", Grid([&](int c, int r) { return board.Eval[c][r].Allowed; }));
}

// Tag is the step the form gives for the timer, the same value MeasureTimers puts into its handler
// kinds.
Json TimersValue(const TXP_Form& game) {
  Json timers = Json::Object();
  for (const Timer* t : game.Timers())
    timers.Add(t->Name(), Json::Object().Add("Enabled", t->Enabled()).Add("Interval", t->Interval()).Add("Tag", game.TimerStep(*t)));
  return timers;
}

// Keyed by Name, the word the menu command takes. Enabled is what that command tests before it
// delivers a click.
Json MenuValue(const TXP_Form& game) {
  Json menu = Json::Object();
  for (const MenuItem* item : game.MenuItems())
    menu.Add(item->Name, Json::Object()
                             .Add("Caption", item->Caption())
                             .Add("Enabled", item->Enabled())
                             .Add("Checked", item->Checked())
                             .Add("Visible", item->Visible()));
  return menu;
}

// Where ScriptCursor stands relative to the label above it ("*maid_1+4" is the fourth line after
// "*maid_1"), so that a check of a late scene does not move when an earlier scene gains a line.
// Empty while no position is set.
Json ScriptAt(const TXP_Form& game) {
  const int32_t cursor = game.Play.ScriptCursor;
  // ScriptLines is tested for null before Count is called. A cursor equal to Count passes, because
  // the search below starts one line earlier.
  if (cursor <= 0 || !game.ScriptLines || cursor > game.ScriptLines->Count()) return Json(std::string());
  // With a label at index 10 and the cursor at 14, the search tries 13, 12, 11 and 10 and gives
  // the label + "+4". The cursor's own line is not tried, so the offset is at least 1.
  for (int32_t line = cursor - 1; line >= 0; --line)
    if (IsLabelLine(game.ScriptLines->Get(line)))
      return Json(game.ScriptLines->Get(line) + "+" + std::to_string(cursor - line));
  // No label stands above the cursor, which reads the same as no position.
  return Json(std::string());
}

}  // namespace

// The result is a string or a number, so callers that want plain text pass it through something
// like SimRunner's FieldText.
Json ScreenValue(ScreenState screen) {
  const std::string_view name = ScreenName(screen);
  if (name.empty()) return Json(static_cast<int>(screen));
  return Json(std::string(name));
}

// The keys' marker as [left, top, right, bottom]; null while none stands.
Json KeyMarkerValue(const std::optional<Rect>& marker) {
  // Null rather than an empty array, so "KeyMarker.1" finds no field while there is no marker.
  if (!marker) return Json();
  Json value = Json::Array();
  for (int edge : {marker->Left, marker->Top, marker->Right, marker->Bottom}) value.Push(edge);
  return value;
}

// The clock and the closed flag are passed in because the runner keeps them, not the form.
Json GameState(const TXP_Form& game, int64_t clock, bool closed) {
  Json state = Json::Object();
  state.Add("Clock", clock)
      .Add("CurrentScreen", ScreenValue(game.Screens.CurrentScreen()))
      .Add("TransitionStep", game.Screens.TransitionStep());
  // These fields land directly in the top-level object: the path is "Stage", with no group before
  // it, so a new key must differ from the others here.
  AddPlayState(state, game.Play, game.Input);
  state.Add("ScriptAt", ScriptAt(game));
  AddMatchVariables(state, game.Match);
  // ScriptLineCount is null while there are no script lines, which a check can tell from a count
  // of 0.
  state.Add("IntroFaceShown", game.Story.IntroFaceShown)
      .Add("PortraitAnimMode", game.Anim.PortraitAnimMode)
      .Add("CgSpeed", static_cast<int>(game.Settings.CgSpeed))
      .Add("CgScrollX", game.Cg.CgScrollX)
      .Add("CgScrollY", game.Cg.CgScrollY)
      .Add("ArchiveMissing", game.ArchiveMissing())
      .Add("CanContinue", game.Progress.CanContinue)
      .Add("CgUnlocked", FromOne(game.Progress.CgUnlocked, 5))
      .Add("SavedScene", game.Progress.Saved.Scene)
      .Add("SavedStage", game.Progress.Saved.Stage)
      .Add("SavedCharacter", game.Progress.Saved.Character)
      .Add("ReadLines", game.Progress.ReadLines.Text())
      .Add("SkipHeld", game.Turner.SkipHeld())
      .Add("ActiveButtons", FromOne(game.Input.ActiveButtons, 4))
      .Add("KeyMarker", KeyMarkerValue(game.Keys.Marker))
      .Add("Backlog", Json::Object()
                          .Add("Open", game.Backlog.IsOpen())
                          .Add("TopRow", game.Backlog.TopRow())
                          .Add("Rows", game.Backlog.RowCount()))
      .Add("Timers", TimersValue(game))
      .Add("Menu", MenuValue(game))
      .Add("Board", BoardValue(game.Board))
      .Add("Closed", closed)
      .Add("ScriptLineCount", game.ScriptLines ? Json(game.ScriptLines->Count()) : Json());
  return state;
}

}  // namespace tess
