// PENDING: placeholder bodies so the tree links while this unit is written. Replace the whole file.
#include "gfx/SoundCues.h"
#include "platform/StringList.h"

namespace tess {

void SoundCues::PlayCue(int) {}
std::string_view CueFile(int) { return {}; }

}  // namespace tess
