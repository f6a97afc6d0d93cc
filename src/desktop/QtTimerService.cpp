#include "desktop/QtTimerService.h"

#include <QTimer>

namespace tess {

void QtTimerService::Register(Timer& timer) {
  auto* qtimer = new QTimer(&owner_);
  qtimer->setTimerType(Qt::PreciseTimer);
  QObject::connect(qtimer, &QTimer::timeout, &owner_, [&timer] { timer.Fire(); });
  timers_[&timer] = qtimer;
}

void QtTimerService::Unregister(Timer& timer) {
  const auto found = timers_.find(&timer);
  if (found == timers_.end()) return;
  // Stopped at once and deleted later: the timer may be going away inside its own tick.
  found->second->stop();
  found->second->deleteLater();
  timers_.erase(found);
}

void QtTimerService::Start(Timer& timer) { timers_.at(&timer)->start(timer.Interval()); }

void QtTimerService::Stop(Timer& timer) { timers_.at(&timer)->stop(); }

void QtTimerService::StopAll() {
  for (auto& [timer, qtimer] : timers_) qtimer->stop();
}

}  // namespace tess
