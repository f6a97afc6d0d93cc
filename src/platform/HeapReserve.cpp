#include "platform/HeapReserve.h"

#include <cstddef>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#include <unistd.h>
#endif

namespace tess {

void ReserveHeap() {
#if defined(__GLIBC__)
  constexpr size_t ReservedBytes = size_t{16} << 20;
  // 32 MB is the largest threshold glibc takes; the reserve itself must stay below it, or it
  // would get a mapping of its own and go back to the system when freed.
  if (mallopt(M_MMAP_THRESHOLD, 32 << 20) == 0 || mallopt(M_TRIM_THRESHOLD, 64 << 20) == 0) return;
  auto* reserve = static_cast<volatile char*>(std::malloc(ReservedBytes));
  if (!reserve) return;
  // One write a page is what maps it; the compiler may not drop writes through volatile.
  const auto page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  for (size_t at = 0; at < ReservedBytes; at += page) reserve[at] = 0;
  std::free(const_cast<char*>(reserve));
#endif
}

}  // namespace tess
