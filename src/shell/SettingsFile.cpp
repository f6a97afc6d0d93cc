/*
 * Turns the game's settings and progress into INI text and back, and keeps one file on disk in
 * step with them. Writing and reading walk the same fields through ForEachStored, so both sides
 * agree on names and types. A text is parsed into copies of the two records, and Adopt puts them
 * into the game only once every line has passed. SettingsFile remembers the text last loaded or
 * written and compares the game's present text with it to decide whether to write. Load or Reset
 * has to run first, because SaveIfChanged does nothing before either.
 */
#include "shell/SettingsFile.h"

#include <array>
#include <charconv>
#include <exception>
#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>
#include <type_traits>
#include <vector>

#include "platform/FileStream.h"
#include "shell/XP_Form.h"

namespace tess {

namespace {

constexpr std::string_view Group = "[Tesserine]";

template <typename T>
struct IsArray : std::false_type {};
// Picks out std::array fields at compile time, so the list branches of ValueText and ParseValue
// are instantiated for them alone.
template <typename T, size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};

// A field's value as the file holds it: a switch as 0 or 1, a choice by its number, a list of
// switches ([1..] of the array) with commas between, a set of lines as its ranges.
template <typename T>
std::string ValueText(const T& value) {
  if constexpr (std::is_same_v<T, LineRanges>) {
    return value.Text();
  } else if constexpr (IsArray<T>::value) {
    std::string text;
    // Element 0 is left out: an array of four whose [1..3] are on, off, on becomes "1,0,1".
    for (size_t i = 1; i < value.size(); ++i) text += (i > 1 ? "," : "") + ValueText(value[i]);
    return text;
  } else if constexpr (std::is_enum_v<T>) {
    return std::to_string(static_cast<std::underlying_type_t<T>>(value));
  } else {
    return std::to_string(static_cast<int64_t>(value));
  }
}

// The whole text must be one number: from_chars skips no leading blanks and takes no plus sign,
// and a number too large for int64_t is an error. `value` may already be overwritten when the
// range check fails, so callers use it only after true.
bool ParseInteger(std::string_view text, int64_t low, int64_t high, int64_t& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && value >= low && value <= high;
}

// Only the values the game can hold are taken: a switch 0 or 1, a CG speed one of its three.
template <typename T>
bool ParseValue(std::string_view text, T& value) {
  int64_t n = 0;
  if constexpr (std::is_same_v<T, LineRanges>) {
    const std::optional<LineRanges> parsed = LineRanges::Parse(text);
    if (parsed) value = *parsed;
    return parsed.has_value();
  } else if constexpr (IsArray<T>::value) {
    // The list is built in a fresh array, so a bad element halfway leaves `value` as it was.
    T parsed{};
    for (size_t i = 1; i < value.size(); ++i) {
      const size_t comma = text.find(',');
      // A comma must be missing at the last element and only there. For an array of four, "1,0"
      // fails at i = 2 (no comma too early) and "1,0,1,1" fails at i = 3 (a comma too many).
      if ((comma == std::string_view::npos) != (i + 1 == value.size())) return false;
      if (!ParseValue(text.substr(0, comma), parsed[i]) || parsed[i] > 1) return false;
      text.remove_prefix(comma == std::string_view::npos ? text.size() : comma + 1);
    }
    value = parsed;
    return true;
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!ParseInteger(text, 0, 1, n)) return false;
    value = n == 1;
    return true;
  } else if constexpr (std::is_same_v<T, CgScrollSpeed>) {
    if (!ParseInteger(text, static_cast<int>(CgScrollSpeed::Fast), static_cast<int>(CgScrollSpeed::Slow), n)) return false;
    value = static_cast<T>(n);
    return true;
  } else {
    // The upper limit is the field type's own, so 256 for a uint8_t field is refused instead of
    // wrapping to 0 in the cast below.
    if (!ParseInteger(text, 0, std::numeric_limits<T>::max(), n)) return false;
    value = static_cast<T>(n);
    return true;
  }
}

// Calls `visit` with every stored field of these two records.
template <typename Visit>
void ForEachStored(Settings& settings, ProgressRecord& progress, Visit&& visit) {
  ForEachSetting(settings, visit);
  ForEachProgress(progress, visit);
}

// The records into the game: the CG speed through its setter, which paces CG_Timer.
void Adopt(TXP_Form& game, const Settings& settings, const ProgressRecord& progress) {
  game.Settings = settings;
  game.Progress = progress;
  // This runs after the records are assigned. TXP_Form::SetCgSpeed returns early when the CG show
  // does not take the speed, so the menu is mirrored separately afterwards.
  game.SetCgSpeed(settings.CgSpeed);
  game.MirrorSettings();
}

// The whole text through a temporary beside the file, renamed over it (the platform's own way).
bool WriteWhole(const std::filesystem::path& file, const std::string& text) {
  try {
    CreateFolders(file.parent_path().string());
    WriteFileReplacing(file.string(), std::vector<uint8_t>(text.begin(), text.end()));
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

std::string SettingsText(TXP_Form& game) {
  std::string text = std::string(Group) + "\n";
  ForEachStored(game.Settings, game.Progress, [&text](const char* name, const auto& value) {
    text += std::string(name) + "=" + ValueText(value) + "\n";
  });
  return text;
}

std::optional<std::string> ApplySettingsText(TXP_Form& game, std::string_view text) {
  // Working on copies keeps the game untouched if a later line is bad, and starting from the
  // present values lets a name absent from the text keep its value.
  Settings settings = game.Settings;
  ProgressRecord progress = game.Progress;
  bool inGroup = false;
  int lineNumber = 0;
  std::istringstream lines{std::string(text)};
  for (std::string line; std::getline(lines, line);) {
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    const std::string where = "line " + std::to_string(lineNumber);
    if (line[0] == '[') {
      if (line.back() != ']') return where + " is not a group";
      // Lines outside [Tesserine] must still look like Name=value, but their contents are ignored.
      inGroup = line == Group;
      continue;
    }
    const size_t equals = line.find('=');
    if (equals == std::string::npos) return where + " is not Name=value";
    if (!inGroup) continue;
    const std::string name = line.substr(0, equals), value = line.substr(equals + 1);
    bool valid = true;
    // A name that matches no field leaves `valid` true and is skipped. Nothing is trimmed, so a
    // blank before the equals sign makes a different name. When a name occurs twice, the last
    // value wins.
    ForEachStored(settings, progress, [&](const char* field, auto& stored) {
      if (name == field) valid = ParseValue(value, stored);
    });
    if (!valid) return where + ": " + name + " cannot be " + value;
  }
  // Each number may have passed its own range, yet a 0 here would still point to no match, so the
  // whole text is refused.
  if (progress.Saved.Stage < 1 || progress.Saved.Character < 1) return std::string("the continue point names no match");
  Adopt(game, settings, progress);
  return std::nullopt;
}

std::optional<std::string> SettingsFile::Load() {
  loaded_ = true;
  // Starting from the present text means a missing or damaged file is not written over until
  // something in the game changes.
  written_ = SettingsText(game_);
  std::error_code error;
  if (!std::filesystem::exists(file_, error)) return "no settings file " + file_.string() + " yet: the defaults apply";
  const std::string unreadable = "cannot read the settings file " + file_.string() + ": the defaults apply";
  if (!std::filesystem::is_regular_file(file_, error)) return unreadable;
  std::ifstream in(file_, std::ios::binary);
  std::ostringstream content;
  if (in.is_open()) content << in.rdbuf();
  if (!in.is_open() || in.bad()) return unreadable;
  const std::string text = content.str();
  if (const std::optional<std::string> problem = ApplySettingsText(game_, text))
    return "the settings file " + file_.string() + " is damaged (" + *problem + "): the defaults apply";
  // The text is made anew instead of keeping what was read, so a file that differs only in
  // comments or line order does not count as changed.
  written_ = SettingsText(game_);
  return std::nullopt;
}

std::optional<std::string> SettingsFile::SaveIfChanged() {
  if (!loaded_) return std::nullopt;
  std::string text = SettingsText(game_);
  if (text == written_) return std::nullopt;
  if (!WriteWhole(file_, text)) {
    // Only the first of several failures in a row is reported. `written_` stays as it was, so the
    // next call tries the write again.
    if (std::exchange(writeFailed_, true)) return std::nullopt;
    return "cannot write the settings file " + file_.string();
  }
  writeFailed_ = false;
  written_ = std::move(text);
  return std::nullopt;
}

std::optional<std::string> SettingsFile::Reset() {
  loaded_ = true;
  Adopt(game_, Settings{}, ProgressRecord{});
  // With the defaults counted as written, the next SaveIfChanged does not bring the removed file
  // back unless something has changed.
  written_ = SettingsText(game_);
  std::error_code error;
  // Removing a file that does not exist sets no error, so a reset without a file succeeds.
  std::filesystem::remove(file_, error);
  if (error) return "cannot remove the settings file " + file_.string() + ": " + error.message();
  return std::nullopt;
}

std::filesystem::path SettingsPath(const std::filesystem::path& configFolder) {
  return configFolder / "tesserine" / "settings.ini";
}

}  // namespace tess
