#pragma once
// Where the sound player's frames go: the system's sound device, or a test's own.
#include <cstddef>
#include <cstdint>

#include "desktop/sound/WavSound.h"

namespace tess {

class SoundDevice {
 public:
  virtual ~SoundDevice() = default;

  // Stops whatever still plays and makes the device ready for frames laid out as `sound`'s are;
  // false when no device takes them.
  virtual bool Start(const WavSound& sound) = 0;

  // Plays `count` frames, waiting while the device is full; false when the device failed.
  virtual bool Write(const uint8_t* frames, size_t count) = 0;
};

}  // namespace tess
