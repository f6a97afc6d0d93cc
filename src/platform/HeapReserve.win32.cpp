// Windows' heap gives large blocks their own mapping whatever a program asks beforehand, so there
// is no reserve to make: ReserveHeap leaves the heap as it is.
#include "platform/HeapReserve.h"

namespace tess {

void ReserveHeap() {}

}  // namespace tess
