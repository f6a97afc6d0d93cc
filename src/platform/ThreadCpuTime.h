#pragma once
// The CPU time of the calling thread: what a handler itself cost, whatever else the machine was
// doing at the time. A browser has no such clock: there it is the page's time (performance.now()).
#include <time.h>

#include <cstdint>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace tess {

inline int64_t ThreadCpuNanoseconds() {
#ifdef __EMSCRIPTEN__
  return static_cast<int64_t>(emscripten_get_now() * 1e6);
#else
  timespec now{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
#endif
}

}  // namespace tess
