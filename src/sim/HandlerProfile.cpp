#include "sim/HandlerProfile.h"

#include <algorithm>
#include <chrono>

#include "platform/ThreadCpuTime.h"
#include "shell/XP_Form.h"

namespace tess {

namespace {

constexpr int64_t Budget = 1'500'000;  // ns: a twentieth of the 30 ms wipe step
constexpr int64_t WallBudget = 2'000'000;  // ns the UI thread may be held, waits included

// The nearest-rank percentile of sorted times.
int64_t Percentile(const std::vector<int64_t>& sorted, size_t percent) {
  const size_t rank = (percent * sorted.size() + 99) / 100;
  return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

int64_t Median(const std::vector<int64_t>& sorted) {
  const size_t n = sorted.size();
  return n % 2 == 1 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
}

// Which of `times` is the longest, counted from 1 in the order they ran: the third "release" of a
// script is a place in it that can be found.
int64_t SlowestAt(const std::vector<int64_t>& times) {
  return std::max_element(times.begin(), times.end()) - times.begin() + 1;
}

int64_t CountOver(const std::vector<int64_t>& times, int64_t limit) {
  return std::count_if(times.begin(), times.end(), [limit](int64_t ns) { return ns > limit; });
}

// Thread CPU and wall times, in the order the handlers ran.
Json Summary(std::vector<int64_t> cpu, const std::vector<int64_t>& wall) {
  const int64_t slowestAt = SlowestAt(cpu);
  std::sort(cpu.begin(), cpu.end());
  Json summary = Json::Object();
  summary.Add("Count", static_cast<int64_t>(cpu.size()))
      .Add("MedianUs", Microseconds(Median(cpu)))
      .Add("P99Us", Microseconds(Percentile(cpu, 99)))
      .Add("MaxUs", Microseconds(cpu.back()))
      .Add("SlowestAt", slowestAt)
      .Add("Over1500Us", CountOver(cpu, Budget))
      .Add("WallMaxUs", Microseconds(*std::max_element(wall.begin(), wall.end())))
      .Add("WallSlowestAt", SlowestAt(wall))
      .Add("WallOver2000Us", CountOver(wall, WallBudget));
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
  const auto wallStart = std::chrono::steady_clock::now();
  const int64_t start = ThreadCpuNanoseconds();
  handler();
  const int64_t cpu = ThreadCpuNanoseconds() - start;
  Record(kind, cpu, std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - wallStart).count());
}

void HandlerProfile::Record(const std::string& kind, int64_t cpuNanoseconds, int64_t wallNanoseconds) {
  times_[kind].push_back({cpuNanoseconds, wallNanoseconds});
  all_.push_back({cpuNanoseconds, wallNanoseconds});
}

void HandlerProfile::WatchTimers(TXP_Form& game) {
  MeasureTimers(game, [this](const std::string& kind, const std::function<void()>& handler) { Measure(kind, handler); });
  // The wait for the search comes before the tick is measured, so that the tick counts only its own work.
  game.Game_Timer.OnTimer = [this, &game, tick = std::move(game.Game_Timer.OnTimer)] {
    const auto start = std::chrono::steady_clock::now();
    game.MatchPlay.FinishThinking();
    searchWaits_.push_back(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count());
    tick();
  };
}

Json HandlerProfile::Report() const {
  const auto summary = [](const std::vector<Time>& times) {
    std::vector<int64_t> cpu, wall;
    for (const Time& t : times) {
      cpu.push_back(t.Cpu);
      wall.push_back(t.Wall);
    }
    return Summary(std::move(cpu), wall);
  };
  Json report = Json::Object();
  Json kinds = Json::Object();
  for (const auto& [kind, times] : times_) kinds.Add(kind, summary(times));
  if (!all_.empty()) report.Add("All", summary(all_));
  report.Add("Handlers", std::move(kinds));
  if (!searchWaits_.empty())
    report.Add("Search", Json::Object()
                             .Add("Count", static_cast<int64_t>(searchWaits_.size()))
                             .Add("SearchWaitMaxUs", Microseconds(*std::max_element(searchWaits_.begin(), searchWaits_.end()))));
  return report;
}

}  // namespace tess
