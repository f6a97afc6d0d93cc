/*
 * Follows a sound from its text recipe to a WAV file: ParseSoundRecipe reads the keys,
 * SynthesiseSound turns the recipe into 16-bit samples and EncodeWav puts a header before them.
 * The chime below serves as the valid recipe, and the synthesis tests change a field of it after
 * parsing. Recipes that cannot be used are refused with a PackError, by the parser or by the
 * synthesiser.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "pack/PackError.h"
#include "pack/SoundRecipe.h"
#include "pack/SoundSynth.h"

namespace tess {
namespace {

constexpr std::string_view Chime =
    "# two notes\n"
    "kind = struck\n"
    "duration_ms = 300\n"
    "frequencies = 659.26, 880\n"
    "note_spacing_ms = 100\n"
    "decay_ms = 80\n"
    "noise = 0.2\n"
    "peak = 0.4\n";

TEST(PackSoundRecipe, ReadsKeysAndKeepsDefaultsForTheRest) {
  const SoundRecipe r = ParseSoundRecipe(Chime, "h_3.txt");
  EXPECT_EQ(r.Kind, SoundKind::Struck);
  EXPECT_EQ(r.DurationMs, 300);
  EXPECT_EQ(r.FrequenciesHz, (std::vector<double>{659.26, 880}));
  EXPECT_EQ(r.NoteSpacingMs, 100);
  EXPECT_EQ(r.Peak, 0.4);
  // The chime does not set this key, so the value must equal that of a default recipe.
  EXPECT_EQ(r.FadeMs, SoundRecipe{}.FadeMs);
}

TEST(PackSoundRecipe, SaysWhichFileAndLineIsWrong) {
  // A fault in one line is reported with its number. A missing key shows only once the whole text
  // is read, so that message names just the file.
  const struct {
    std::string_view text, expected;
  } cases[] = {
      {"kind = struck\nduration_ms = 100\nfreq = 440\n", "h_1.txt line 3: unknown key \"freq\""},
      {"kind = plucked\n", "h_1.txt line 1: kind must be"},
      {"kind = held\nduration_ms = 1000\n", "line 2: duration_ms must lie between 40 and 400"},
      {"kind = held\nduration_ms = 100\nfrequencies = 440, x\n", "line 3: frequencies must be a number"},
      {"kind = held\nduration_ms = 100\nfrequencies = 20000\n", "line 3: frequencies must lie between"},
      {"kind = held\nduration_ms\n", "line 2: expected key = value"},
      {"duration_ms = 100\nfrequencies = 440\n", "h_1.txt: kind is missing"},
      {"kind = struck\nfrequencies = 440\n", "h_1.txt: duration_ms is missing"},
      {"kind = struck\nduration_ms = 100\n", "neither frequencies nor noise"},
  };
  for (const auto& c : cases) {
    try {
      ParseSoundRecipe(c.text, "h_1.txt");
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const PackError& e) {
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
  }
}

TEST(PackSoundSynth, LastsTheDurationPeaksAtThePeakAndStartsAndEndsSilent) {
  for (std::string_view kind : {"struck", "held"}) {
    SoundRecipe r = ParseSoundRecipe(Chime, "h_3.txt");
    // Changing the kind after parsing runs the same notes and noise through both ways of making a
    // sound.
    r.Kind = kind == "held" ? SoundKind::Held : SoundKind::Struck;
    const std::vector<int16_t> s = SynthesiseSound(r);
    ASSERT_EQ(s.size(), 6615u) << kind;  // 300 ms at 22050 Hz
    // Compares magnitudes, because the loudest sample may be negative.
    const auto loudest =
        std::max_element(s.begin(), s.end(), [](int16_t a, int16_t b) { return std::abs(a) < std::abs(b); });
    // A peak of 0.4 is about 13107 of 32767; the tolerance of 1 allows for rounding.
    EXPECT_NEAR(std::abs(*loudest), 0.4 * 32767, 1) << kind;
    EXPECT_EQ(s.front(), 0) << kind;
    EXPECT_EQ(s.back(), 0) << kind;
    // Equal recipes must give equal samples, so packing again does not change the sound.
    EXPECT_EQ(SynthesiseSound(r), s) << kind << ": the noise comes from a fixed seed";
  }
}

TEST(PackSoundSynth, RefusesATuneWhoseNotesStartAfterTheEnd) {
  SoundRecipe r = ParseSoundRecipe(Chime, "h_3.txt");
  // The second note would start at 350 ms in a sound of 300 ms and never be heard.
  r.NoteSpacingMs = 350;
  EXPECT_THROW(SynthesiseSound(r), PackError);
}

TEST(PackWav, WritesAPcmMonoHeaderBeforeTheSamples) {
  const std::vector<int16_t> samples{0, 1000, -1000, 32767};
  const std::vector<uint8_t> wav = EncodeWav(samples, 22050);
  // The header takes 44 bytes and the four samples two bytes each.
  ASSERT_EQ(wav.size(), 44u + 8);
  const auto u32 = [&](size_t at) {
    return wav[at] | wav[at + 1] << 8 | wav[at + 2] << 16 | uint32_t(wav[at + 3]) << 24;
  };
  const auto u16 = [&](size_t at) { return wav[at] | wav[at + 1] << 8; };
  EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
  // The RIFF size leaves out the first 8 bytes of the file: 52 - 8 = 44. That it equals the
  // header's length is chance.
  EXPECT_EQ(u32(4), 44u);
  EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 16), "WAVEfmt ");
  EXPECT_EQ(u16(20), 1);  // PCM
  EXPECT_EQ(u16(22), 1);  // mono
  EXPECT_EQ(u32(24), 22050u);
  // Bytes per second: 22050 samples of 2 bytes.
  EXPECT_EQ(u32(28), 44100u);
  EXPECT_EQ(u16(34), 16);
  EXPECT_EQ(std::string(wav.begin() + 36, wav.begin() + 40), "data");
  EXPECT_EQ(u32(40), 8u);
  EXPECT_EQ(u16(46), 1000);
  // Samples start at byte 44, so the third is at 48. Read as unsigned, -1000 appears as 65536 -
  // 1000 = 64536.
  EXPECT_EQ(u16(48), 0x10000 - 1000);
}

}  // namespace
}  // namespace tess
