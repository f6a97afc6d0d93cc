#include "platform/HeapReserve.h"

#include <cstddef>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#include <unistd.h>
#endif

namespace tess {

namespace {

// One write a page is what maps it; the compiler may not drop writes through volatile.
void WriteOnce(volatile char* reserve, size_t bytes, size_t page) {
  for (size_t at = 0; at < bytes; at += page) reserve[at] = 0;
}

}  // namespace

void ReserveHeap() {
#if defined(__GLIBC__)
  constexpr size_t ReservedBytes = size_t{16} << 20;
  // 32 MB is the largest threshold glibc takes; the reserve itself must stay below it, or it
  // would get a mapping of its own and go back to the system when freed.
  if (mallopt(M_MMAP_THRESHOLD, 32 << 20) == 0 || mallopt(M_TRIM_THRESHOLD, 64 << 20) == 0) return;
  auto* reserve = static_cast<volatile char*>(std::malloc(ReservedBytes));
  if (!reserve) return;
  WriteOnce(reserve, ReservedBytes, static_cast<size_t>(sysconf(_SC_PAGESIZE)));
  std::free(const_cast<char*>(reserve));
#elif defined(__EMSCRIPTEN__)
  // The web edition's heap never gives memory back, and holds the archive's copy too (21 MB, made
  // when the form's creation first reads it): 40 MB written once keep every page the game then
  // writes from faulting inside a handler (the form's creation 66 -> 20 ms in Chromium).
  constexpr size_t ReservedBytes = size_t{40} << 20;
  auto* reserve = static_cast<volatile char*>(std::malloc(ReservedBytes));
  if (!reserve) return;
  WriteOnce(reserve, ReservedBytes, 4096);
  std::free(const_cast<char*>(reserve));
#endif
}

}  // namespace tess
