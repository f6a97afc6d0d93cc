#include "gfx/SoundCues.h"

#include "gfx/Settings.h"
#include "platform/Host.h"
#include "platform/Paths.h"

namespace tess {

// The cue numbers and the file numbers differ: the disc's sound is "h_5".
std::string_view CueFile(Cue cue) {
  switch (cue) {
    case Cue::Click: return "data\\wav\\h_1.wav";
    case Cue::Disc: return "data\\wav\\h_5.wav";
    case Cue::YourTurn: return "data\\wav\\h_3.wav";
    case Cue::Refused: return "data\\wav\\h_4.wav";
  }
  return {};
}

void SoundCues::PlayCue(Cue cue) {
  if (!settings_.SoundOn) return;
  const std::string_view file = CueFile(cue);
  if (file.empty()) return;
  const std::string path = HostPath(file);
  if (!host_.FileExists(path)) return;
  host_.PlaySound(path);
}

}  // namespace tess
