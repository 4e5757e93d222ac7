#pragma once

#include "game.h"
#include "platform/text/text.h"

namespace meta {

/// The main menu's button for the live event: hidden, waiting, counting down, or with a badge for the reward.
class LiveOpsButtonController final : public Component {
 public:
  enum class ButtonState { Disabled, PreStart, OptedIn, Finished };

  static void Describe(Type<LiveOpsButtonController>& type);
  void LiveEventsButtonClick();

 private:
  void Awake() override;
  void OnEnable() override;
  void OnBackground(bool inBackground) override;
  void LiveOpsTimerUpdate(int secondsLeft, bool active, bool finished);
  void Show(ButtonState look);
  Routine WaitForNetCheckup();

  Ref<Node> buttonObject, timerHolder, badge, collectRewardHolder;
  Ref<Text> timertext;
  bool analyticsEventControl = true;  // the next waiting look counts as an impression
  RoutineHandle netCheck;
};

}  // namespace meta
