#pragma once
// A sound cue as the sound device takes it: the PCM frames of a WAV file and how they are laid
// out. Only uncompressed PCM is read (8-bit unsigned or 16-bit signed, mono or stereo), which is
// what the game folder's cues are; anything else counts as a file that cannot be played.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tess {

struct WavSound {
  int BitsPerSample = 16;
  int Channels = 1;
  int SampleRate = 0;
  std::vector<uint8_t> Frames;  // interleaved, little-endian, as stored

  int BytesPerFrame() const { return BitsPerSample / 8 * Channels; }
};

// The cue in `bytes`, or nothing when they are not a WAV file of that kind (a cut data chunk
// plays the frames it holds).
std::optional<WavSound> ParseWav(std::span<const uint8_t> bytes);

// The cue in the file at `path`, or nothing when it cannot be read or parsed.
std::optional<WavSound> LoadWav(const std::string& path);

}  // namespace tess
