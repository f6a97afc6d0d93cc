#include <gtest/gtest.h>

namespace tess {
namespace {

// The reserve tunes glibc's allocator; on Windows ReserveHeap does nothing, and msvcrt's heap
// has its own way of keeping freed blocks.
TEST(HeapReserveTest, SurfacesMadeAfterTheReserveTouchNoNewMemory) {
  GTEST_SKIP() << "the heap reserve is glibc's; Windows' heap is left as it is";
}

}  // namespace
}  // namespace tess
