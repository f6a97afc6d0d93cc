#pragma once
// The game's timers on Qt: one precise QTimer per tess::Timer.
#include <QObject>
#include <map>

#include "platform/Timer.h"

class QTimer;

namespace tess {

class QtTimerService : public TimerService {
 public:
  void Register(Timer& timer) override;
  void Unregister(Timer& timer) override;
  void Start(Timer& timer) override;
  void Stop(Timer& timer) override;
  // No tick comes after this: the window that owned the timers is gone.
  void StopAll();

 private:
  QObject owner_;
  std::map<Timer*, QTimer*> timers_;
};

}  // namespace tess
