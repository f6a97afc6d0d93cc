// How long a program takes from exec to its first window on the screen: starts it RUNS times on
// the X display of $DISPLAY and, for each run, prints the wall time from just before the fork to
// the MapNotify of its first top-level window, then the median. Each run is stopped (SIGTERM) as
// soon as its window is mapped. Run it on a private Xvfb (tools/dev/exec-to-window.sh does).
//
//   exec-to-window RUNS PROGRAM [ARGUMENT...]
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto MapTimeout = std::chrono::seconds(30);

// Milliseconds from the fork to the MapNotify of the child's first top-level window on the root
// window, whose substructure `x` listens to; negative when the program ended or no window came
// within the timeout.
double OneRun(xcb_connection_t* x, xcb_window_t root, char** program) {
  const Clock::time_point start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    execvp(program[0], program);
    std::perror("exec-to-window: exec");
    _exit(127);
  }
  pollfd readable{xcb_get_file_descriptor(x), POLLIN, 0};
  double ms = -1;
  while (Clock::now() - start < MapTimeout) {
    std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(xcb_poll_for_event(x), &std::free);
    if (!event) {
      if (waitpid(child, nullptr, WNOHANG) == child) return -1;
      poll(&readable, 1, 10);
      continue;
    }
    if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY) continue;
    const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
    if (map->event != root || map->override_redirect) continue;
    ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    break;
  }
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
  return ms;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 2 ? std::atoi(argv[1]) : 0;
  if (runs < 1) {
    std::fprintf(stderr, "usage: exec-to-window RUNS PROGRAM [ARGUMENT...]\n");
    return 2;
  }
  xcb_connection_t* x = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(x)) {
    std::fprintf(stderr, "exec-to-window: cannot open the display $DISPLAY\n");
    return 2;
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_request_check(x, xcb_change_window_attributes_checked(x, root, XCB_CW_EVENT_MASK, &mask));
  std::vector<double> times;
  for (int run = 1; run <= runs; ++run) {
    const double ms = OneRun(x, root, argv + 2);
    if (ms < 0) {
      std::fprintf(stderr, "exec-to-window: run %d: no window was mapped\n", run);
      return 1;
    }
    std::printf("run %d: %.1f ms\n", run, ms);
    times.push_back(ms);
  }
  xcb_disconnect(x);
  std::sort(times.begin(), times.end());
  const size_t n = times.size();
  const double median = n % 2 == 1 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
  std::printf("median of %zu: %.1f ms (fastest %.1f, slowest %.1f)\n", n, median, times.front(), times.back());
  return 0;
}
