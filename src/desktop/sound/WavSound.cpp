/*
 * Turns WAV bytes into frames ready to play. LoadWav reads a bounded amount of the file and passes
 * it to ParseWav, which walks the chunks, takes the layout from the format chunk and then copies
 * the samples. Refusals and standard exceptions alike come back as an empty optional.
 */
#include "desktop/sound/WavSound.h"

#include <algorithm>
#include <cstring>

#include "platform/FileStream.h"

namespace tess {

namespace {

uint32_t U32At(std::span<const uint8_t> b, size_t at) {
  // Widened before shifting, so a high top byte cannot land in an int's sign bit. Bytes 44 AC 00
  // 00 (hex) give 44100.
  return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}

uint16_t U16At(std::span<const uint8_t> b, size_t at) { return uint16_t(b[at] | b[at + 1] << 8); }

bool TagAt(std::span<const uint8_t> b, size_t at, const char* tag) { return std::memcmp(b.data() + at, tag, 4) == 0; }

// Bigger cues than this are not sound effects; refusing them keeps a damaged header from asking
// for gigabytes.
constexpr size_t MaxFrameBytes = 64u << 20;

}  // namespace

std::optional<WavSound> ParseWav(std::span<const uint8_t> bytes) {
  // The length test comes first because TagAt does no bounds check.
  if (bytes.size() < 12 || !TagAt(bytes, 0, "RIFF") || !TagAt(bytes, 8, "WAVE")) return std::nullopt;
  std::optional<WavSound> format;
  // Chunks follow one another, each padded to an even size; the format must come before the data.
  for (size_t at = 12; at + 8 <= bytes.size();) {
    // The loop condition keeps body within the bytes, so this subtraction cannot wrap.
    const size_t size = U32At(bytes, at + 4), body = at + 8, available = bytes.size() - body;
    if (TagAt(bytes, at, "fmt ")) {
      if (size < 16 || available < 16) return std::nullopt;
      WavSound sound;
      const int encoding = U16At(bytes, body);
      sound.Channels = U16At(bytes, body + 2);
      // A rate too big for int turns negative here and fails the range test below.
      sound.SampleRate = static_cast<int>(U32At(bytes, body + 4));
      sound.BitsPerSample = U16At(bytes, body + 14);
      const bool playable = encoding == 1 && (sound.Channels == 1 || sound.Channels == 2) &&
                            (sound.BitsPerSample == 8 || sound.BitsPerSample == 16) &&
                            sound.SampleRate >= 1000 && sound.SampleRate <= 192000;
      if (!playable) return std::nullopt;
      format = std::move(sound);
    } else if (TagAt(bytes, at, "data")) {
      if (!format) return std::nullopt;
      size_t taken = std::min({size, available, MaxFrameBytes});
      // Drops a partial last frame: 10 bytes of 16-bit stereo, at 4 a frame, keep 8.
      taken -= taken % format->BytesPerFrame();
      format->Frames.assign(bytes.begin() + body, bytes.begin() + body + taken);
      if (format->Frames.empty()) return std::nullopt;
      return format;
    }
    if (size > available) break;
    at = body + size + (size & 1);
  }
  return std::nullopt;
}

std::optional<WavSound> LoadWav(const std::string& path) {
  try {
    FileStream file(path);
    // The extra 4096 bytes leave room for headers ahead of the largest data taken.
    std::vector<uint8_t> bytes(static_cast<size_t>(std::clamp<int64_t>(file.Size(), 0, MaxFrameBytes + 4096)));
    bytes.resize(file.Read(bytes.data(), bytes.size()));
    return ParseWav(bytes);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace tess
