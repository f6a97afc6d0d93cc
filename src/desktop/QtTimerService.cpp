#include "desktop/QtTimerService.h"

#include <QTimer>

namespace tess {

void QtTimerService::Register(Timer& timer) {
  auto* qtimer = new QTimer(&owner_);
  qtimer->setTimerType(Qt::PreciseTimer);
  QObject::connect(qtimer, &QTimer::timeout, &owner_, [this, &timer] {
    timer.Fire();
    if (AfterTick) AfterTick();
  });
  timers_[&timer] = qtimer;
}

void QtTimerService::Start(Timer& timer) { timers_.at(&timer)->start(timer.Interval()); }

void QtTimerService::Stop(Timer& timer) { timers_.at(&timer)->stop(); }

void QtTimerService::StopAll() {
  for (auto& [timer, qtimer] : timers_) qtimer->stop();
}

}  // namespace tess
