// PENDING: placeholder bodies so the tree links while this unit is written. Replace the whole file.
#include "match/MatchDrawing.h"
#include "platform/StringList.h"

namespace tess {

void MatchDrawing::DrawMatchScreen(int) {}
void MatchDrawing::DrawCell(int, int, int, bool) {}
void MatchDrawing::DrawMatchPanel(int, int, bool) {}
void MatchDrawing::DrawPassButton(int, bool) {}
void MatchDrawing::DrawPortrait(int, bool) {}
Rect SquareRect(int, int) { return {}; }
int32_t PixelToCell(int, int) { return 0; }

}  // namespace tess
