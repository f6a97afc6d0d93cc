/*
 * Plays one sound at a time on a thread of its own, so that Play does not wait for the device.
 * Play leaves a pointer and a new cue number under the mutex. The thread takes the pointer and
 * writes until that number changes or the player stops.
 */
#include "desktop/sound/SoundPlayer.h"

#include <algorithm>
#include <utility>

namespace tess {

SoundPlayer::SoundPlayer(std::unique_ptr<SoundDevice> device)
    : device_(std::move(device)), player_([this] { PlayCues(); }) {}

SoundPlayer::~SoundPlayer() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  player_.join();
}

void SoundPlayer::Play(const std::string& path) {
  auto found = sounds_.find(path);
  if (found == sounds_.end()) found = sounds_.emplace(path, LoadWav(path)).first;
  if (!found->second) return;
  {
    std::lock_guard lock(mutex_);
    // Replaces a cue the thread has not taken yet, which is then never heard.
    next_ = &*found->second;
    ++cue_;
  }
  wake_.notify_one();
}

void SoundPlayer::PlayCues() {
  for (;;) {
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [this] { return stopping_ || next_; });
    if (stopping_) return;
    const WavSound* sound = std::exchange(next_, nullptr);
    const unsigned cue = cue_;
    // Cut locks the same mutex, so playing with it held would deadlock.
    lock.unlock();
    PlayUntilCut(*sound, cue);
  }
}

bool SoundPlayer::Cut(unsigned cue) {
  std::lock_guard lock(mutex_);
  return stopping_ || cue_ != cue;
}

void SoundPlayer::PlayUntilCut(const WavSound& sound, unsigned cue) {
  if (!device_->Start(sound)) return;
  // Written in pieces of 10 ms, so that a newer cue is seen between two of them.
  const size_t piece = static_cast<size_t>(std::max(1, sound.SampleRate / 100));
  const size_t frames = sound.Frames.size() / static_cast<size_t>(sound.BytesPerFrame());
  // At 22050 Hz, 500 frames go out as 220, 220 and 60.
  for (size_t done = 0; done < frames && !Cut(cue); done += piece)
    if (!device_->Write(sound.Frames.data() + done * static_cast<size_t>(sound.BytesPerFrame()), std::min(piece, frames - done)))
      return;
}

}  // namespace tess
