#pragma once
// The player's settings, as one record: the Settings menu shows them and changes them, and the
// units that follow them read them here.
namespace tess {

struct Settings {
  bool SoundOn = true;
};

}  // namespace tess
