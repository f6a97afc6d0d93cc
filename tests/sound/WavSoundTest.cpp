// The WAV reader: what the packer writes comes back as written, the chunks a WAV may hold besides
// are skipped, and every file the device could not play is refused rather than played as noise.
#include "desktop/sound/WavSound.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pack/SoundSynth.h"

namespace tess {
namespace {

void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

void Chunk(std::vector<uint8_t>& out, const char* tag, const std::vector<uint8_t>& body, uint32_t size) {
  out.insert(out.end(), tag, tag + 4);
  Put32(out, size);
  out.insert(out.end(), body.begin(), body.end());
}

std::vector<uint8_t> Format(int encoding, int channels, int rate, int bits) {
  std::vector<uint8_t> f{uint8_t(encoding), uint8_t(encoding >> 8), uint8_t(channels), 0};
  Put32(f, static_cast<uint32_t>(rate));
  Put32(f, static_cast<uint32_t>(rate * channels * bits / 8));
  f.insert(f.end(), {uint8_t(channels * bits / 8), 0, uint8_t(bits), 0});
  return f;
}

// A WAV of the chunks given, in order; `dataSize` is what the data chunk's header claims.
std::vector<uint8_t> Wav(const std::vector<uint8_t>& format, const std::vector<uint8_t>& frames, uint32_t dataSize,
                         bool extraChunk = false, bool dataFirst = false) {
  std::vector<uint8_t> body{'W', 'A', 'V', 'E'};
  if (extraChunk) {
    Chunk(body, "LIST", {'I', 'N', 'F'}, 3);  // odd: one pad byte follows
    body.push_back(0);
  }
  if (dataFirst) Chunk(body, "data", frames, dataSize);
  Chunk(body, "fmt ", format, static_cast<uint32_t>(format.size()));
  if (!dataFirst) Chunk(body, "data", frames, dataSize);
  std::vector<uint8_t> out{'R', 'I', 'F', 'F'};
  Put32(out, static_cast<uint32_t>(body.size()));
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

TEST(WavSoundTest, ThePackersCueComesBackAsWritten) {
  const std::vector<int16_t> samples{0, 1000, -1000, 32767, -32768};
  const std::optional<WavSound> sound = ParseWav(EncodeWav(samples, SampleRate));
  ASSERT_TRUE(sound);
  EXPECT_EQ(sound->BitsPerSample, 16);
  EXPECT_EQ(sound->Channels, 1);
  EXPECT_EQ(sound->SampleRate, SampleRate);
  ASSERT_EQ(sound->Frames.size(), samples.size() * 2);
  EXPECT_EQ(int16_t(sound->Frames[6] | sound->Frames[7] << 8), 32767);
}

TEST(WavSoundTest, OtherChunksAreSkippedAndACutDataChunkPlaysWhatItHolds) {
  const std::vector<uint8_t> frames{1, 2, 3, 4, 5, 6, 7, 8};
  const std::optional<WavSound> stereo8 = ParseWav(Wav(Format(1, 2, 11025, 8), frames, 8, true));
  ASSERT_TRUE(stereo8);
  EXPECT_EQ(stereo8->Channels, 2);
  EXPECT_EQ(stereo8->BitsPerSample, 8);
  EXPECT_EQ(stereo8->Frames, frames);

  // The header claims more than the file holds, and the last frame is cut: whole frames only.
  const std::vector<uint8_t> cut{1, 2, 3, 4, 5, 6, 7};
  const std::optional<WavSound> shortened = ParseWav(Wav(Format(1, 1, 22050, 16), cut, 1000));
  ASSERT_TRUE(shortened);
  EXPECT_EQ(shortened->Frames, std::vector<uint8_t>({1, 2, 3, 4, 5, 6}));
}

TEST(WavSoundTest, FilesTheDeviceCannotPlayAreRefused) {
  const std::vector<uint8_t> frames(8, 0x40);
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  std::vector<uint8_t> notRiff = Wav(Format(1, 1, 22050, 16), frames, 8);
  notRiff[0] = 'X';
  std::vector<uint8_t> cutFormat = Wav(Format(1, 1, 22050, 16), frames, 8);
  cutFormat.resize(30);
  const std::vector<Case> cases{
      {"not a RIFF file", notRiff},
      {"float samples", Wav(Format(3, 1, 22050, 32), frames, 8)},
      {"compressed (ADPCM)", Wav(Format(2, 1, 22050, 4), frames, 8)},
      {"24-bit samples", Wav(Format(1, 1, 22050, 24), std::vector<uint8_t>(6), 6)},
      {"six channels", Wav(Format(1, 6, 22050, 16), std::vector<uint8_t>(12), 12)},
      {"a rate of zero", Wav(Format(1, 1, 0, 16), frames, 8)},
      {"the data before the format", Wav(Format(1, 1, 22050, 16), frames, 8, false, true)},
      {"no frames", Wav(Format(1, 1, 22050, 16), {}, 0)},
      {"a cut format chunk", cutFormat},
      {"nothing", {}},
  };
  for (const Case& c : cases) EXPECT_FALSE(ParseWav(c.bytes)) << c.what;
  EXPECT_FALSE(LoadWav("/nonexistent/h_1.wav"));
}

}  // namespace
}  // namespace tess
