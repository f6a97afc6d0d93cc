#include "gfx/SoundCues.h"

#include "platform/Paths.h"
#include "shell/XP_Form.h"

namespace tess {

// The cue numbers and the file numbers differ: cue 2 is the disc's sound, "h_5".
std::string_view CueFile(int cue) {
  switch (cue) {
    case 1: return "data\\wav\\h_1.wav";
    case 2: return "data\\wav\\h_5.wav";
    case 3: return "data\\wav\\h_3.wav";
    case 4: return "data\\wav\\h_4.wav";
    default: return {};
  }
}

void SoundCues::PlayCue(int cue) {
  if (!f.ON1.Checked()) return;
  const std::string_view file = CueFile(cue);
  if (file.empty()) return;
  const std::string path = HostPath(file);
  if (!f.host.FileExists(path)) return;
  f.host.PlaySound(path);
}

}  // namespace tess
