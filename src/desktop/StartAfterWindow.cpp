/*
 * Runs queued start-up work from a zero-interval timer, one call per timeout, and stops the timer
 * once the queue is empty.
 */
#include "desktop/StartAfterWindow.h"

#include "desktop/WindowProfile.h"

namespace tess {

StartAfterWindow::StartAfterWindow(WindowProfile& profile) : profile_(profile) {
  QObject::connect(&turn_, &QTimer::timeout, &turn_, [this] {
    bool more = false;
    profile_.Measure(work_.front().Kind, [&] { more = work_.front().Piece(); });
    if (!more) work_.pop_front();
    if (work_.empty()) turn_.stop();
  });
}

void StartAfterWindow::Add(std::string kind, std::function<bool()> piece) {
  work_.push_back({std::move(kind), std::move(piece)});
}

void StartAfterWindow::Start() {
  // The timeout handler reads work_.front() unchecked, so the timer must not run on an empty
  // queue.
  if (!work_.empty()) turn_.start(0);
}

}  // namespace tess
