#include "sim/SimRunner.h"

#include <algorithm>
#include <charconv>
#include <istream>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "platform/Errors.h"
#include "platform/VirtualClock.h"
#include "shell/Warp.h"
#include "shell/XP_Form.h"
#include "sim/GameState.h"
#include "sim/HandlerProfile.h"
#include "sim/Json.h"
#include "sim/SimHost.h"

namespace tess {

namespace {

// The time in clock milliseconds that "until" and "pages" allow when the script gives no limit.
constexpr int64_t DefaultUntilLimit = 20000;
// Where and how often "pages" clicks: in the middle of the screen, a player's pause apart.
constexpr int PageClickX = 400, PageClickY = 300;
constexpr int64_t PagePause = 100;

// A line the sim cannot run: wrong arguments, an unknown name.
struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

int64_t Number(const std::string& word) {
  int64_t value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The whole word must be used up, so "12ms" is refused, and so is a number too large for 64
  // bits.
  if (error != std::errc() || end != word.data() + word.size()) throw ScriptError("'" + word + "' is not a number");
  return value;
}

// A time for wait, until and pages. The bound (more than eleven days of play) keeps the clock's
// end time far from overflowing, and a script from waiting longer than any run could take.
constexpr int64_t LongestTime = 1'000'000'000;

int64_t Milliseconds(const std::string& command, const std::string& word) {
  const int64_t ms = Number(word);
  if (ms < 0) throw ScriptError(command + " needs a time of 0 ms or more");
  if (ms > LongestTime) throw ScriptError(command + " takes a time of at most " + std::to_string(LongestTime) + " ms");
  return ms;
}

void ExpectArguments(const std::vector<std::string>& words, size_t least, size_t most) {
  // The first word is the command itself. The list must not be empty, or the subtraction wraps;
  // Run skips empty lines before it comes to this.
  const size_t given = words.size() - 1;
  if (given >= least && given <= most) return;
  const std::string count = least == most ? std::to_string(least) : std::to_string(least) + " to " + std::to_string(most);
  throw ScriptError(words[0] + " takes " + count + " argument(s)");
}

// A comment runs from a '#' at the start of the line or after a blank to the end of the line.
std::string WithoutComment(const std::string& line) {
  // A '#' inside a word, as in "a#b", is kept.
  for (size_t i = 0; i < line.size(); ++i)
    if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return line.substr(0, i);
  return line;
}

std::string Trimmed(const std::string& s) {
  const size_t first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// The command's words, and the text after its first argument (expect's value may hold blanks).
std::vector<std::string> Words(const std::string& line, std::string& rest) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  if (words.size() >= 2) {
    // The search for the argument starts after the command name, or a short argument could be
    // found inside it: in "expect p 1" the "p" would match within "expect".
    const size_t afterName = line.find(words[0]) + words[0].size();
    rest = Trimmed(line.substr(line.find(words[1], afterName) + words[1].size()));
  }
  return words;
}

ScreenState ParseScreen(const std::string& word) {
  // MatchIntro bounds both this loop and the number check below, so a screen value placed after it
  // could be given neither by name nor by number.
  for (int value = 0; value <= static_cast<int>(ScreenState::MatchIntro); ++value) {
    const auto screen = static_cast<ScreenState>(value);
    if (ScreenName(screen) == word) return screen;
  }
  const int64_t value = Number(word);
  if (value < 0 || value > static_cast<int>(ScreenState::MatchIntro)) throw ScriptError("no screen " + word);
  return static_cast<ScreenState>(value);
}

// A field as a check compares it: a string by its characters, anything else as JSON text.
std::string FieldText(const Json& field) { return field.IsString() ? field.String() : field.Text(); }

}  // namespace

SimRunner::SimRunner(TXP_Form& game, VirtualClock& clock, SimHost& host, std::ostream& out, PictureWriter writePicture,
                     HandlerProfile* profile)
    : game_(game), clock_(clock), host_(host), out_(out), writePicture_(std::move(writePicture)), profile_(profile),
      handlers_{{"wait", &SimRunner::Wait},     {"until", &SimRunner::Until},   {"down", &SimRunner::Mouse},
                {"up", &SimRunner::Mouse},      {"click", &SimRunner::Mouse},   {"move", &SimRunner::Mouse},
                {"rdown", &SimRunner::Mouse},   {"rup", &SimRunner::Mouse},     {"menu", &SimRunner::Menu},
                {"draw", &SimRunner::Draw},     {"shot", &SimRunner::Shot},     {"buffer", &SimRunner::Buffer},
                {"state", &SimRunner::State},   {"expect", &SimRunner::Expect}, {"sounds", &SimRunner::Sounds},
                {"messages", &SimRunner::Messages},
                {"warp", &SimRunner::Warp},     {"pages", &SimRunner::Pages},   {"set", &SimRunner::Set},
                {"key", &SimRunner::Key},       {"wheel", &SimRunner::Wheel}} {}

void SimRunner::Run(std::istream& commands) {
  int lineNumber = 0;
  for (std::string line; std::getline(commands, line);) {
    // Counted before blank lines are skipped, so the number in a message matches the script.
    ++lineNumber;
    // Made anew for each line, because Words leaves rest alone when there is no argument.
    Command command;
    command.words = Words(WithoutComment(line), command.rest);
    if (command.words.empty()) continue;
    try {
      // A ScriptError costs only its own line; any other exception leaves Run.
      Execute(command);
    } catch (const ScriptError& error) {
      Fail("line " + std::to_string(lineNumber) + ": " + error.what());
    }
    out_.flush();
  }
}

void SimRunner::Execute(const Command& command) {
  const auto handler = handlers_.find(command.words[0]);
  if (handler == handlers_.end()) throw ScriptError("unknown command '" + command.words[0] + "'");
  (this->*handler->second)(command);
}

void SimRunner::Wait(const Command& command) {
  ExpectArguments(command.words, 1, 1);
  RunTicksUntil(clock_.Now() + Milliseconds("wait", command.words[1]));
}

void SimRunner::Until(const Command& command) { RunUntilScreen(command, false); }

void SimRunner::Pages(const Command& command) { RunUntilScreen(command, true); }

// With turnPages, a click turns the story's page whenever the Story screen stands and waits.
void SimRunner::RunUntilScreen(const Command& command, bool turnPages) {
  ExpectArguments(command.words, 1, 2);
  const ScreenState screen = ParseScreen(command.words[1]);
  const int64_t limit = command.words.size() > 2 ? Milliseconds(command.words[0], command.words[2]) : DefaultUntilLimit;
  const int64_t end = clock_.Now() + limit;
  while (!ScreenReached(screen)) {
    if (turnPages && !closed_ && clock_.Now() < end && ScreenReached(ScreenState::Story)) {
      Deliver("pages", "press", [&] { game_.MouseDown(MouseButton::Left, PageClickX, PageClickY); });
      Deliver("pages", "release", [&] { game_.MouseUp(MouseButton::Left, PageClickX, PageClickY); });
      RunTicksUntil(std::min(end, clock_.Now() + PagePause));
      continue;
    }
    if (closed_ || !clock_.RunNext(end)) {
      if (!closed_) clock_.Advance(end - clock_.Now());
      Fail(command.words[0] + " failed: CurrentScreen is " + FieldText(ScreenValue(game_.Screens.CurrentScreen())) +
           (game_.Cha_Timer.Enabled() ? " (in transition)" : "") + " after " + std::to_string(limit) +
           " ms, expected " + command.words[1]);
      return;
    }
    CloseIfRequested();
  }
}

void SimRunner::Mouse(const Command& command) {
  ExpectArguments(command.words, 2, 2);
  const std::string& name = command.words[0];
  const int x = static_cast<int>(Number(command.words[1]));
  const int y = static_cast<int>(Number(command.words[2]));
  if (name == "move") {
    Deliver(name, "move", [&] { game_.MouseMove(x, y); });
    return;
  }
  // Among the words mapped to Mouse, only "rdown" and "rup" begin with 'r'.
  const MouseButton button = name[0] == 'r' ? MouseButton::Right : MouseButton::Left;
  // "click" passes both tests and gives a press and a release; "down" gives only the press, "up"
  // only the release.
  const bool press = name != "up" && name != "rup";
  const bool release = name != "down" && name != "rdown";
  if (press) Deliver(name, "press", [&] { game_.MouseDown(button, x, y); });
  // When a click's press closes the window, its release is dropped without a message. A separate
  // "up" still gets Deliver's message.
  if (release && !(press && closed_)) Deliver(name, "release", [&] { game_.MouseUp(button, x, y); });
}

void SimRunner::Menu(const Command& command) {
  ExpectArguments(command.words, 1, 1);
  const std::string& name = command.words[1];
  for (MenuItem* item : game_.MenuItems()) {
    if (item->Name != name) continue;
    // A disabled item prints a line but does not fail the script; an unknown name does.
    if (!item->Enabled())
      Print("menu " + name + " is disabled: not clicked");
    else
      Deliver("menu " + name, "menu " + name, [&] { game_.Click(*item); });
    return;
  }
  throw ScriptError("no menu item " + name);
}

// A player option, as its menu item would set it: set NAME on|off.
void SimRunner::Set(const Command& command) {
  ExpectArguments(command.words, 2, 2);
  const std::string& value = command.words[2];
  if (value != "on" && value != "off") throw ScriptError("set takes on or off, not '" + value + "'");
  if (!game_.SetOption(command.words[1], value == "on")) throw ScriptError("no option " + command.words[1]);
}

// key NAME (or key NAME down) presses the key; key NAME up lets it go, so that a script can hold
// a key (Ctrl) while other commands run.
void SimRunner::Key(const Command& command) {
  ExpectArguments(command.words, 1, 2);
  const std::optional<GameKey> key = GameKeyNamed(command.words[1]);
  if (!key) throw ScriptError("no key " + command.words[1]);
  const std::string way = command.words.size() > 2 ? command.words[2] : "down";
  if (way == "down")
    Deliver("key " + command.words[1], "key", [&] { game_.KeyDown(*key); });
  else if (way == "up")
    Deliver("key " + command.words[1] + " up", "key up", [&] { game_.KeyUp(*key); });
  else
    throw ScriptError("key takes down or up, not '" + way + "'");
}

// More notches than a hand turns in one go are refused, so a typing slip cannot page for minutes.
constexpr int64_t MostWheelSteps = 100;

void SimRunner::Wheel(const Command& command) {
  ExpectArguments(command.words, 1, 1);
  const int64_t steps = Number(command.words[1]);
  if (steps < -MostWheelSteps || steps > MostWheelSteps)
    throw ScriptError("wheel takes -" + std::to_string(MostWheelSteps) + " to " + std::to_string(MostWheelSteps) + " steps");
  Deliver("wheel " + command.words[1], "wheel", [&] { game_.Wheel(static_cast<int>(steps)); });
}

// A warp the game refuses fails the script: the scenes after it would not be the ones it checks.
void SimRunner::Warp(const Command& command) {
  ExpectArguments(command.words, 1, 1);
  Deliver("warp " + command.words[1], "warp", [&] {
    try {
      WarpToScene(game_, command.words[1]);
    } catch (const GameError& error) {
      // Turned into a ScriptError so that Run reports it with its line number. The exception
      // passes through Deliver, so the close check there is skipped and no time is recorded for
      // this warp.
      throw ScriptError(error.what());
    }
  });
}

void SimRunner::Draw(const Command& command) {
  if (command.words.size() < 2) throw ScriptError("draw takes one value or more");
  std::vector<int> values;
  // All values are read before the queue is touched, so one bad word leaves it as it was.
  for (size_t i = 1; i < command.words.size(); ++i) values.push_back(static_cast<int>(Number(command.words[i])));
  host_.QueueDraws(values);
}

// The window shows its own colour where the picture is hidden.
void SimRunner::Shot(const Command& command) {
  ExpectArguments(command.words, 1, 1);
  if (game_.ImageBaVisible && !game_.ImageBa.IsEmpty()) {
    if (!game_.Keys.Marker) return WritePicture(game_.ImageBa, command.words[1]);
    Bitmap marked = game_.ImageBa;
    DrawMarker(marked, *game_.Keys.Marker);
    WritePicture(marked, command.words[1]);
    return;
  }
  WritePicture(Bitmap(game_.ClientWidth, game_.ClientHeight, game_.Colour), command.words[1]);
}

void SimRunner::Buffer(const Command& command) {
  ExpectArguments(command.words, 1, 1);
  if (!game_.BackBuffer) throw ScriptError("there is no BackBuffer");
  WritePicture(*game_.BackBuffer, command.words[1]);
}

void SimRunner::State(const Command& command) {
  ExpectArguments(command.words, 0, 0);
  Print(GameState(game_, clock_.Now(), closed_).Text());
}

void SimRunner::Expect(const Command& command) {
  // Only a lower limit, because the value may hold blanks and so be several words.
  if (command.words.size() < 3) throw ScriptError("expect takes a key and a value");
  const std::string& key = command.words[1];
  const Json state = GameState(game_, clock_.Now(), closed_);
  const Json* field = state.Find(key);
  const std::string actual = field ? FieldText(*field) : "missing";
  // The comparison is by text: "03" does not match a 3. A key that is not found fails even when
  // the script expects the word "missing".
  if (!field || actual != command.rest) Fail("expect failed: " + key + " is " + actual + ", expected " + command.rest);
}

void SimRunner::Sounds(const Command& command) {
  ExpectArguments(command.words, 0, 0);
  Json list = Json::Array();
  // Taking the list empties it in the host, so the next "sounds" prints only what was played
  // since.
  for (std::string& sound : host_.TakeSounds()) list.Push(std::move(sound));
  Print(list.Text());
}

void SimRunner::Messages(const Command& command) {
  ExpectArguments(command.words, 0, 0);
  Json list = Json::Array();
  for (HostEvent& event : host_.TakeEvents())
    list.Push(Json::Object().Add("Kind", std::move(event.Kind)).Add("Text", std::move(event.Text)));
  Print(list.Text());
}

void SimRunner::Deliver(const std::string& what, const std::string& kind, const std::function<void()>& event) {
  if (closed_) {
    Print("the window is closed: " + what + " not delivered");
    return;
  }
  const auto measured = [this](const std::string& kind, const std::function<void()>& handler) {
    if (profile_)
      profile_->Measure(kind, handler);
    else
      handler();
  };
  measured(kind, event);
  // A save the event asked for is written after it, as the windowed game's writer thread does,
  // and its report (the message, or the error) comes as an event of its own at the same moment of
  // the clock, so that a script sees it where it always has.
  host_.WriteQueued([&](const std::function<void()>& report) {
    measured("save written", [&] { game_.Dispatch("WriteFileOver", report); });
  });
  CloseIfRequested();
}

// The window closes after the handler that asked for it, and only once.
void SimRunner::CloseIfRequested() {
  // The host's request stays set once made, so closed_ is what keeps FormClose from running again.
  if (closed_ || !host_.CloseRequested()) return;
  closed_ = true;
  game_.Dispatch("FormClose", [this] { game_.FormClose(); });
}

void SimRunner::RunTicksUntil(int64_t end) {
  while (!closed_ && clock_.RunNext(end)) CloseIfRequested();
  // Covers the time after the last tick: in a wait of 100 ms whose last tick came at 90, this adds
  // the other 10.
  if (!closed_) clock_.Advance(end - clock_.Now());
}

bool SimRunner::ScreenReached(ScreenState screen) const {
  // The screen's name alone is not enough: while Cha_Timer runs, the change of screen is still
  // under way.
  return game_.Screens.CurrentScreen() == screen && !game_.Cha_Timer.Enabled();
}

void SimRunner::Fail(const std::string& message) {
  // A later line that passes does not clear this.
  failed_ = true;
  Print(message);
}

void SimRunner::Print(const std::string& line) { out_ << line << '\n' << std::flush; }

void SimRunner::WritePicture(const Bitmap& picture, const std::string& file) {
  if (!writePicture_(picture, file)) throw ScriptError("cannot write " + file);
}

}  // namespace tess
