#include "sim/HandlerProfile.h"

#include <algorithm>

#include "platform/ThreadCpuTime.h"
#include "shell/XP_Form.h"

namespace tess {

namespace {

constexpr int64_t Budget = 1'500'000;  // ns: a twentieth of the 30 ms wipe step

// The nearest-rank percentile of sorted times.
int64_t Percentile(const std::vector<int64_t>& sorted, size_t percent) {
  const size_t rank = (percent * sorted.size() + 99) / 100;
  return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

int64_t Median(const std::vector<int64_t>& sorted) {
  const size_t n = sorted.size();
  return n % 2 == 1 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
}

// `times` in the order the handlers ran.
Json Summary(std::vector<int64_t> times) {
  // Which one took longest, counted from 1 in the order they ran: the third "release" of a
  // script is a place in it that can be found.
  const int64_t slowestAt = std::max_element(times.begin(), times.end()) - times.begin() + 1;
  std::sort(times.begin(), times.end());
  const int64_t over = std::count_if(times.begin(), times.end(), [](int64_t ns) { return ns > Budget; });
  Json summary = Json::Object();
  summary.Add("Count", static_cast<int64_t>(times.size()))
      .Add("MedianUs", Microseconds(Median(times)))
      .Add("P99Us", Microseconds(Percentile(times, 99)))
      .Add("MaxUs", Microseconds(times.back()))
      .Add("SlowestAt", slowestAt)
      .Add("Over1500Us", over);
  return summary;
}

}  // namespace

int64_t Microseconds(int64_t ns) { return (ns + 500) / 1000; }

void MeasureTimers(TXP_Form& game, const MeasureHandler& measure) {
  for (Timer* timer : game.Timers()) {
    timer->OnTimer = [measure, &game, timer, tick = std::move(timer->OnTimer)] {
      measure(timer->Name() + " Tag " + std::to_string(game.TimerStep(*timer)), tick);
    };
  }
}

void HandlerProfile::Measure(const std::string& kind, const std::function<void()>& handler) {
  const int64_t start = ThreadCpuNanoseconds();
  handler();
  Record(kind, ThreadCpuNanoseconds() - start);
}

void HandlerProfile::Record(const std::string& kind, int64_t nanoseconds) {
  times_[kind].push_back(nanoseconds);
  all_.push_back(nanoseconds);
}

void HandlerProfile::WatchTimers(TXP_Form& game) {
  MeasureTimers(game, [this](const std::string& kind, const std::function<void()>& handler) { Measure(kind, handler); });
}

Json HandlerProfile::Report() const {
  Json report = Json::Object();
  Json kinds = Json::Object();
  for (const auto& [kind, times] : times_) kinds.Add(kind, Summary(times));
  if (!all_.empty()) report.Add("All", Summary(all_));
  report.Add("Handlers", std::move(kinds));
  return report;
}

}  // namespace tess
