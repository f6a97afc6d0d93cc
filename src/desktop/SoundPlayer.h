#pragma once
// The game's sound cues through QSoundEffect: one effect per file, made on first use and kept, so
// a cue that comes again plays without loading. A new cue cuts off the one playing.
#include <QObject>
#include <map>
#include <string>

class QSoundEffect;

namespace tess {

class SoundPlayer {
 public:
  // Returns at once; a file that cannot be played (or no audio device) stays silent.
  void Play(const std::string& path);

 private:
  QSoundEffect& EffectFor(const std::string& path);
  QObject owner_;
  std::map<std::string, QSoundEffect*> effects_;
  QSoundEffect* playing_ = nullptr;
};

}  // namespace tess
