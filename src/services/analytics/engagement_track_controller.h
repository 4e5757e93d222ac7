#pragma once

#include "game.h"
#include "platform/core/date_time.h"

namespace services {

/// Reports a new player's milestones: coming back on certain days, minutes played, and levels finished in one run.
class EngagementTrackController final : public Component {
 public:
  static void Describe(Type<EngagementTrackController>& type);
  static inline Ref<EngagementTrackController> instance;

  void CheckRetention() const;
  void TimerTick();
  void LevelFinished();

 private:
  void Start() override;
  void OnDestroy() override;

  bool countsFinishedLevels = false;  // binds `LevelFinished` to the level loader's event
  DateTime firstSessionEntryTime;
  int secondsInGameTotal = 0;
  int finishedLevels = 0;
};

}  // namespace services
