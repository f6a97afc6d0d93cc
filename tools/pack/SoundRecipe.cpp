/*
 * Parses a sound recipe's key = value text into a SoundRecipe, failing at the first bad line.
 * ParseSoundRecipe cuts the text into lines and tells the reader the current line number before
 * handing it a key and value. The reader stores the value, checking numbers against one table of
 * keys, members and limits. Checks that need the whole text, such as a missing kind, run after the
 * last line.
 */
#include "SoundRecipe.h"

#include <algorithm>
#include <charconv>

#include "PackError.h"
#include "SoundSynth.h"

namespace tess {

namespace {

// Ties a key to the member it sets and the inclusive limits of its value. Set looks rows up by
// key, so a new numeric setting needs only a row in the table and a member in SoundRecipe.
struct NumberField {
  std::string_view Key;
  double SoundRecipe::*Member;
  double Low, High;
};

// Half the sample rate, 11025 Hz, above which samples cannot carry a tone.
constexpr double Nyquist = SampleRate / 2.0;
constexpr double LowestHz = 20;

constexpr NumberField NumberFields[] = {
    {"duration_ms", &SoundRecipe::DurationMs, 40, 400},
    {"note_spacing_ms", &SoundRecipe::NoteSpacingMs, 0, 400},
    {"attack_ms", &SoundRecipe::AttackMs, 0, 400},
    {"decay_ms", &SoundRecipe::DecayMs, 1, 2000},
    {"glide", &SoundRecipe::Glide, -0.5, 0.5},
    {"overtone_ratio", &SoundRecipe::OvertoneRatio, 1, 16},
    {"overtone_level", &SoundRecipe::OvertoneLevel, 0, 1},
    {"noise", &SoundRecipe::Noise, 0, 10},
    {"noise_hz", &SoundRecipe::NoiseHz, LowestHz, Nyquist * 0.9},
    {"noise_q", &SoundRecipe::NoiseQ, 0.1, 30},
    {"noise_decay_ms", &SoundRecipe::NoiseDecayMs, 0.1, 2000},
    {"peak", &SoundRecipe::Peak, 0.01, 0.9},
    {"fade_ms", &SoundRecipe::FadeMs, 0.5, 50},
};

// A carriage return counts as blank, so files with CR LF line ends parse like those with LF.
std::string_view Trim(std::string_view s) {
  const size_t first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

std::string Format(double v) {
  std::string s = std::to_string(v);
  s.erase(s.find_last_not_of('0') + 1);
  if (s.back() == '.') s.pop_back();
  return s;
}

// Reads one recipe file, knowing which line it is on so that every complaint can say where.
class RecipeReader {
 public:
  explicit RecipeReader(const std::string& fileName) : fileName_(fileName) {}

  void SetLine(int line) { line_ = line; }

  [[noreturn]] void Fail(const std::string& what) const {
    throw PackError(fileName_ + (line_ > 0 ? " line " + std::to_string(line_) : std::string()) + ": " + what);
  }

  double Number(std::string_view text, std::string_view key, double low, double high) const {
    double v = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars stops at the first character it cannot use, so the end must be checked as well:
    // "12x" parses as 12 but is refused.
    if (error != std::errc() || end != text.data() + text.size())
      Fail(std::string(key) + " must be a number, not \"" + std::string(text) + "\"");
    if (v < low || v > high)
      Fail(std::string(key) + " must lie between " + Format(low) + " and " + Format(high) + ", not " +
           std::string(text));
    return v;
  }

  // Empty text gives an empty list. One trailing comma is accepted, but an empty item before or
  // between commas reaches Number and fails.
  std::vector<double> List(std::string_view text, std::string_view key, double low, double high) const {
    std::vector<double> values;
    while (!Trim(text).empty()) {
      const size_t comma = std::min(text.find(','), text.size());
      values.push_back(Number(Trim(text.substr(0, comma)), key, low, high));
      text = comma < text.size() ? text.substr(comma + 1) : std::string_view{};
    }
    return values;
  }

  void Set(SoundRecipe& recipe, std::string_view key, std::string_view value) const {
    if (key == "kind") {
      if (value == "struck") recipe.Kind = SoundKind::Struck;
      else if (value == "held") recipe.Kind = SoundKind::Held;
      else Fail("kind must be \"struck\" or \"held\", not \"" + std::string(value) + "\"");
      return;
    }
    if (key == "frequencies") {
      recipe.FrequenciesHz = List(value, key, LowestHz, Nyquist);
      return;
    }
    const auto field = std::find_if(std::begin(NumberFields), std::end(NumberFields),
                                    [key](const NumberField& f) { return f.Key == key; });
    if (field == std::end(NumberFields)) Fail("unknown key \"" + std::string(key) + "\"");
    recipe.*(field->Member) = Number(value, key, field->Low, field->High);
  }

 private:
  std::string fileName_;
  int line_ = 0;
};

}  // namespace

SoundRecipe ParseSoundRecipe(std::string_view text, const std::string& fileName) {
  RecipeReader in(fileName);
  SoundRecipe recipe;
  bool hasKind = false, hasDuration = false;
  int lineNumber = 0;
  while (!text.empty()) {
    const size_t lf = std::min(text.find('\n'), text.size());
    const std::string_view line = Trim(text.substr(0, lf));
    text = lf < text.size() ? text.substr(lf + 1) : std::string_view{};
    in.SetLine(++lineNumber);
    if (line.empty() || line.front() == '#') continue;
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) in.Fail("expected key = value, got \"" + std::string(line) + "\"");
    const std::string_view key = Trim(line.substr(0, eq));
    in.Set(recipe, key, Trim(line.substr(eq + 1)));
    // Kind has a default, so only a flag can tell that the key was left out.
    hasKind |= key == "kind";
    hasDuration |= key == "duration_ms";
  }
  in.SetLine(0);
  if (!hasKind) in.Fail("kind is missing");
  if (!hasDuration) in.Fail("duration_ms is missing");
  if (recipe.FrequenciesHz.empty() && recipe.Noise == 0) in.Fail("the sound has neither frequencies nor noise");
  return recipe;
}

}  // namespace tess
