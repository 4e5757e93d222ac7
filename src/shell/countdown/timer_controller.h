#pragma once

#include "game.h"
#include "platform/core/date_time.h"
#include "room/levels/single_level.h"

namespace shell {

// PENDING: the level countdown; nothing answers its events.
class TimerController : public Component {
 public:
  static void Describe(Type<TimerController>& type);
  static inline Ref<TimerController> instance;

  static inline Static<Event<int, int>> timerRefresh;
  static inline Static<Event<TimeSpan>> timerStart;
  static inline Static<Event<>> timerStop, timerContinueLevel, timerReset, timerTutorial, activateDialogCheck;
  static inline Static<Event<Shared<room::SingleLevel>>> levelStart;

 private:
  void Awake() override { instance = this; }
};

}  // namespace shell
