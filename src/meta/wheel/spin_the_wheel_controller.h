#pragma once

#include "game.h"
#include "platform/core/date_time.h"

namespace meta {

/// The clock of the daily free spin, in local time.
class SpinTheWheelController final : public Component {
 public:
  /// `Disabled` until the first check. The last two have no free spin, with and without a video for another.
  enum class WheelState { Disabled, FreeSpinAvailable, VideoAvailable, TimeLocked };

  static void Describe(Type<SpinTheWheelController>& type);
  static inline Ref<SpinTheWheelController> instance;

  void CheckSpinState();
  /// Opens the wheel if there is a spin to be had. A free one is used up at once.
  void MainSpinButtonClicked();
  void FreeSpinUsed();
  DateTime GetTimeOfNextAvailableFreeSpin() const;

  WheelState wheelState = WheelState::Disabled;
  double secondsToNewSpin = 0;
  /// After every check; and every second while there is no free spin.
  Event<> wheelStateChanged, wheelTimeChanged;

 private:
  void Awake() override { instance = this; }
  void Start() override;
  void TimerTick();
  void WatchClock();
  void SetWaitFrom(DateTime from);

  int secondsBetweenFreeSpins = 86400;

  DateTime timeOfLastFreeSpin;
  /// Set while the clock stands behind the last free spin: the wait runs from here instead.
  std::optional<DateTime> waitFrom;
};

/// The menu's button for the wheel: a badge while there is a free spin, else the time until the next.
class MainSpinButton final : public Component {
 public:
  static void Describe(Type<MainSpinButton>& type);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void ShowState();
  void ShowTime();

  Ref<Node> timeObject, notification;
};

}  // namespace meta
