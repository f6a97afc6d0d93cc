// PENDING: placeholder bodies so the tree links while this unit is written. Replace the whole file.
#include "shell/PointerInput.h"
#include "platform/StringList.h"

namespace tess {

int PointerInput::HitTestScreen(int, int) const { return 0; }
int PointerInput::ThumbnailHit(int, int) const { return 0; }
void PointerInput::DrawButton(int, int, bool) {}
void PointerInput::ImageBaMouseDown(MouseButton, int, int) {}
void PointerInput::ImageBaMouseUp(MouseButton, int, int) {}
void PointerInput::ImageBaMouseMove(int, int) {}
bool PointerInput::InputBlocked() const { return false; }

}  // namespace tess
