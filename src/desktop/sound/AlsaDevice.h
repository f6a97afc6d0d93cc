#pragma once
// ALSA's default device, which a desktop's sound server takes over. It is opened on the first
// cue, opened again when a cue's layout differs, and tried again after a failure, so a device
// that comes back is used. Nothing ALSA would say about a missing device reaches the terminal.
#include "desktop/sound/SoundDevice.h"

typedef struct _snd_pcm snd_pcm_t;

namespace tess {

class AlsaDevice : public SoundDevice {
 public:
  AlsaDevice();
  ~AlsaDevice() override;
  AlsaDevice(const AlsaDevice&) = delete;
  AlsaDevice& operator=(const AlsaDevice&) = delete;

  bool Start(const WavSound& sound) override;
  bool Write(const uint8_t* frames, size_t count) override;

 private:
  void Close();

  snd_pcm_t* pcm_ = nullptr;
  int bits_ = 0, channels_ = 0, rate_ = 0;
};

}  // namespace tess
