// PENDING: placeholder bodies so the tree links while this unit is written. Replace the whole file.
#include "match/PortraitAnim.h"
#include "platform/StringList.h"

namespace tess {

void PortraitAnimation::PortraitAnim(int) {}
void PortraitAnimation::DrawPortraitFrame() {}
void PortraitAnimation::Ani_TimerTimer() {}
const std::array<AnimPart, 11> PortraitAnimTable{};
int AnimFrame(int, int) { return 1; }
int AnimImageBase(int) { return 0; }

}  // namespace tess
