#include <gtest/gtest.h>
#include <sys/resource.h>

#include "platform/Bitmap.h"
#include "platform/HeapReserve.h"

namespace tess {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool SanitizerAllocator = true;
#elif defined(__has_feature)
constexpr bool SanitizerAllocator = __has_feature(address_sanitizer);
#else
constexpr bool SanitizerAllocator = false;
#endif

long MinorFaults() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return usage.ru_minflt;
}

// Two screens made, filled and freed, three times over, as FormCreate and the CG pictures do:
// without the reserve each round maps its 3.8 MB afresh, about 940 faults.
TEST(HeapReserveTest, SurfacesMadeAfterTheReserveTouchNoNewMemory) {
  if (SanitizerAllocator) GTEST_SKIP() << "the sanitizer's allocator is not glibc's";
  ReserveHeap();
  for (int round = 0; round < 3; ++round) {
    const long before = MinorFaults();
    {
      Bitmap screen(800, 600), backBuffer(800, 600);
      EXPECT_EQ(screen.Pixel(799, 599), White);
    }
    EXPECT_LT(MinorFaults() - before, 20) << "round " << round;
  }
}

}  // namespace
}  // namespace tess
