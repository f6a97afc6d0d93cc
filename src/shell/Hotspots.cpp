// PENDING: placeholder bodies so the tree links while this unit is written. Replace the whole file.
#include "shell/Hotspots.h"
#include "platform/StringList.h"

namespace tess {

Rect CellRect(int, int, int, int, Point) { return {}; }
Rect GridCellRect(int, const GridLayout&) { return {}; }
int HitTestGrid(int, int, int, const GridLayout&) { return 0; }
int InRect(int, int, const Rect&) { return 0; }
int32_t ThumbMetric(int, int) { return 0; }
GridLayout ThumbRow(int) { return {}; }
int32_t ThumbPosition(int, int) { return 0; }

}  // namespace tess
