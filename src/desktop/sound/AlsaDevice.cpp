#include "desktop/sound/AlsaDevice.h"

#include <alsa/asoundlib.h>

namespace tess {

namespace {

// ALSA writes its own complaints (no card, no server) to standard error; a game without sound
// plays on in silence instead.
void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

// How much sound waits in the device: little, so that a new cue is heard at once.
constexpr unsigned LatencyMicroseconds = 50000;

}  // namespace

AlsaDevice::AlsaDevice() { snd_lib_error_set_handler(IgnoreAlsaMessage); }

AlsaDevice::~AlsaDevice() { Close(); }

void AlsaDevice::Close() {
  if (pcm_) snd_pcm_close(pcm_);
  pcm_ = nullptr;
}

bool AlsaDevice::Start(const WavSound& sound) {
  if (pcm_ && bits_ == sound.BitsPerSample && channels_ == sound.Channels && rate_ == sound.SampleRate) {
    snd_pcm_drop(pcm_);
    if (snd_pcm_prepare(pcm_) == 0) return true;
  }
  Close();
  // Opened without waiting, so that a device another program holds never holds up the game; the
  // frames are then written waiting.
  if (snd_pcm_open(&pcm_, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) {
    pcm_ = nullptr;
    return false;
  }
  const snd_pcm_format_t format = sound.BitsPerSample == 8 ? SND_PCM_FORMAT_U8 : SND_PCM_FORMAT_S16_LE;
  if (snd_pcm_nonblock(pcm_, 0) < 0 ||
      snd_pcm_set_params(pcm_, format, SND_PCM_ACCESS_RW_INTERLEAVED, sound.Channels, sound.SampleRate, 1,
                         LatencyMicroseconds) < 0) {
    Close();
    return false;
  }
  bits_ = sound.BitsPerSample;
  channels_ = sound.Channels;
  rate_ = sound.SampleRate;
  return true;
}

bool AlsaDevice::Write(const uint8_t* frames, size_t count) {
  const size_t frameBytes = static_cast<size_t>(bits_ / 8 * channels_);
  while (count > 0) {
    snd_pcm_sframes_t written = snd_pcm_writei(pcm_, frames, count);
    if (written < 0) written = snd_pcm_recover(pcm_, static_cast<int>(written), 1);
    if (written < 0) {
      Close();
      return false;
    }
    frames += static_cast<size_t>(written) * frameBytes;
    count -= static_cast<size_t>(written);
  }
  return true;
}

}  // namespace tess
