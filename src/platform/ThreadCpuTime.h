#pragma once
// The CPU time of the calling thread: what a handler itself cost, whatever else the machine was
// doing at the time.
#include <time.h>

#include <cstdint>

namespace tess {

inline int64_t ThreadCpuNanoseconds() {
  timespec now{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

}  // namespace tess
