#pragma once

#include "game.h"
#include "platform/core/date_time.h"

namespace platform {
class Text;
class UiRect;
}  // namespace platform

namespace shell {

/// The countdown's display on the HUD. Its first two children are the clock and the digits.
class TimerGameplay final : public Component {
 public:
  static void Describe(Type<TimerGameplay>& type);

  void TimerStart(TimeSpan duration);
  void TimerRefresh(int minutes, int seconds);
  void TimerStop() { SetTimer(false, false); }
  void TimerTutorial() { SetTimer(false, true); }
  /// Hides it if the game has no countdown.
  void TimerRefreshUI();
  void SetTimer(bool active, bool tutorial);
  void SetBckGrnd(int minutes, int seconds);

 private:
  void Start() override;
  void OnEnable() override;
  void ShowLooks(bool clock, bool tutorial);
  void ShowTime(bool active, int minutes, int seconds);

  Ref<Node> green, yellow, red, tutorialGameObject;
  Ref<UiRect> pauseButton;
  Ref<Text> timerText;
};

}  // namespace shell
