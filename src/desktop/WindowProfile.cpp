/*
 * Times event handlers and sorts them into those that are finished and those still waiting for a
 * repaint. Measure keeps a stack in running_, because a modal box's loop can start one handler
 * inside another, and RepaintAsked marks the innermost. MeasureRepaint then completes the waiting
 * events, while Blocked and Unblocked take a box's time out of the handlers beneath it.
 */
#include "desktop/WindowProfile.h"

#include <chrono>

#include "platform/ThreadCpuTime.h"
#include "sim/HandlerProfile.h"

namespace tess {

namespace {

// A steady clock, so setting the system time cannot distort a difference.
int64_t WallNanoseconds() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

void WindowProfile::Measure(const std::string& kind, const std::function<void()>& handler) {
  if (!on_) {
    handler();
    return;
  }
  running_.push_back({kind, ThreadCpuNanoseconds(), WallNanoseconds()});
  handler();
  const Running done = running_.back();
  running_.pop_back();
  const int64_t end = WallNanoseconds();
  // CPU from 100 to 900 with 300 held counts as 500. Held wall time moves the start instead, since
  // a repaint may still replace the end: a start of 1000 with 5000 held becomes 6000.
  Event event{done.Kind, ThreadCpuNanoseconds() - done.CpuStart - done.CpuHeld, 0, done.WallStart + done.WallHeld, end};
  (done.RepaintAsked ? waiting_ : ended_).push_back(std::move(event));
}

void WindowProfile::WatchTimers(TXP_Form& game) {
  if (!on_) return;
  MeasureTimers(game, [this](const std::string& kind, const std::function<void()>& handler) { Measure(kind, handler); });
}

void WindowProfile::RepaintAsked() {
  if (!running_.empty()) running_.back().RepaintAsked = true;
}

void WindowProfile::MeasureRepaint(const std::function<void()>& repaint) {
  if (!on_) {
    repaint();
    return;
  }
  const int64_t start = ThreadCpuNanoseconds();
  repaint();
  const int64_t spent = ThreadCpuNanoseconds() - start;
  const int64_t end = WallNanoseconds();
  // Each event gets the whole cost, not a share: a 2 ms repaint shown to three events adds 2 ms to
  // each.
  for (Event& event : waiting_) {
    event.RepaintNs = spent;
    event.WallEnd = end;
    ended_.push_back(std::move(event));
  }
  waiting_.clear();
}

void WindowProfile::Blocked() {
  if (!on_ || held_) return;
  held_ = true;
  heldDepth_ = running_.size();
  heldCpu_ = ThreadCpuNanoseconds();
  heldWall_ = WallNanoseconds();
}

void WindowProfile::Unblocked() {
  if (!on_ || !held_) return;
  held_ = false;
  const int64_t cpu = ThreadCpuNanoseconds() - heldCpu_;
  const int64_t wall = WallNanoseconds() - heldWall_;
  // Handlers begun while the box was open sit at heldDepth_ or above and keep their full time.
  // With two interrupted, only entries 0 and 1 are adjusted.
  for (size_t i = 0; i < heldDepth_ && i < running_.size(); ++i) {
    running_[i].CpuHeld += cpu;
    running_[i].WallHeld += wall;
  }
}

Json WindowProfile::Report() const {
  HandlerProfile handlers, withRepaint, toFlush;
  Json events = Json::Array();
  for (const std::vector<Event>* list : {&ended_, &waiting_})
    for (const Event& event : *list) {
      const int64_t wall = event.WallEnd - event.WallStart;
      // The window times an event's wall clock only to the end of its repaint, so each report's
      // wall figures are that: how long the event held the UI thread before the picture showed it.
      handlers.Record(event.Kind, event.HandlerNs, wall);
      withRepaint.Record(event.Kind, event.HandlerNs + event.RepaintNs, wall);
      toFlush.Record(event.Kind, wall, wall);
      events.Push(Json::Object()
                      .Add("Kind", event.Kind)
                      .Add("HandlerUs", Microseconds(event.HandlerNs))
                      .Add("RepaintUs", Microseconds(event.RepaintNs))
                      .Add("WallUs", Microseconds(wall)));
    }
  Json report = handlers.Report();
  report.Add("WithRepaint", withRepaint.Report()).Add("ToFlush", toFlush.Report()).Add("Events", std::move(events));
  return report;
}

}  // namespace tess
