#pragma once
// The game's sound cues, played on a thread of their own so that Play returns at once. Each file
// is read on its first cue and kept. A new cue cuts off the one playing. Without a sound device,
// or with a file that cannot be played, a cue is silence and nothing is reported.
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "desktop/sound/SoundDevice.h"
#include "desktop/sound/WavSound.h"

namespace tess {

class SoundPlayer {
 public:
  explicit SoundPlayer(std::unique_ptr<SoundDevice> device);
  ~SoundPlayer();
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  void Play(const std::string& path);

 private:
  void PlayCues();
  // Plays `sound` until its end or until a newer cue than `cue` is given.
  void PlayUntilCut(const WavSound& sound, unsigned cue);
  bool Cut(unsigned cue);

  std::map<std::string, std::optional<WavSound>> sounds_;  // the game's thread only
  std::unique_ptr<SoundDevice> device_;                    // the player thread only

  std::mutex mutex_;
  std::condition_variable wake_;
  const WavSound* next_ = nullptr;  // the cue to start, under mutex_
  unsigned cue_ = 0;                // counts the cues given, under mutex_
  bool stopping_ = false;           // under mutex_
  std::thread player_;
};

}  // namespace tess
