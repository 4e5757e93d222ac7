/*
 * Turns the countdown's announcements into one of four looks of the menu button, and hides it when
 * the device is offline. The event and OnEnable both go through LiveOpsTimerUpdate, which picks
 * the look and has Show apply it. Each look but Disabled also starts a delayed check of the
 * connection.
 */
#include "meta/live_ops/live_ops_button_controller.h"

#include "meta/live_ops/live_ops_calendar.h"
#include "meta/live_ops/live_ops_controller.h"
#include "platform/device/device.h"
#include "platform/device/host.h"
#include "platform/ui/ui_rect.h"
#include "room/constants.h"
#include "services/analytics/event_logging_controller.h"

namespace meta {

using enum LiveOpsButtonController::ButtonState;

constexpr float kNetCheckSeconds = 1.5f;

REGISTER(LiveOpsButtonController) {
  FIELDS(buttonObject, timerHolder, timertext, badge, collectRewardHolder);
  OPERATIONS(LiveEventsButtonClick);
}

void LiveOpsButtonController::Awake() {
  room::Constants::liveOpsTimerEvent->Add(this, &LiveOpsButtonController::LiveOpsTimerUpdate);
}

void LiveOpsButtonController::OnEnable() {
  // The event may have been set up before the menu was first shown.
  const auto client = LiveOpsController::instance;
  // Without a controller the default countdown is neither active nor finished, which hides the
  // button.
  const auto last = client ? client->LastCountdown() : LiveOpsController::Countdown();
  LiveOpsTimerUpdate(last.secondsLeft, last.active, last.finished);
}

void LiveOpsButtonController::OnBackground(bool inBackground) {
  if (!inBackground && !Device::IsOnline()) Show(Disabled);
}

void LiveOpsButtonController::LiveOpsTimerUpdate(int secondsLeft, bool active, bool finished) {
  // Active with 0 seconds means that an event is on but the player has no running countdown, hence
  // PreStart. `active` wins over `finished`.
  const ButtonState state = active ? (secondsLeft > 0 ? OptedIn : PreStart) : (finished ? Finished : Disabled);
  timertext->text = FormatTimerDaysHourMinSec(secondsLeft);
  Show(state);
  if (state == Disabled) return;
  // Keeps one check pending at most: a new announcement starts the wait afresh.
  netCheck.Stop();
  netCheck = StartRoutine(WaitForNetCheckup());
}

void LiveOpsButtonController::Show(ButtonState look) {
  Get<UiRect>()->ignoreLayout = look == Disabled;  // the menu's column closes the gap
  buttonObject->SetActive(look != Disabled);
  timerHolder->SetActive(look == OptedIn);
  badge->SetActive(look == Finished);
  collectRewardHolder->SetActive(look == Finished);
  if (look == Disabled) analyticsEventControl = true;
  // The exchange runs only for PreStart, so repeated announcements log one impression. The button
  // has to be hidden once before the next is logged.
  if (look == PreStart && std::exchange(analyticsEventControl, false)) {
    services::EventLoggingController::LogLiveEventIconImpression();
  }
}

Routine LiveOpsButtonController::WaitForNetCheckup() {
  co_await RealSeconds(kNetCheckSeconds);
  if (!Device::IsOnline()) Show(Disabled);
}

void LiveOpsButtonController::LiveEventsButtonClick() {
  // Asked again at the click, because the connection may have dropped since the last check.
  if (Device::IsOnline()) return LiveOpsController::instance->LiveOpsButtonClicked();
  Host::Call("ToastMessage", {"Please connect to the internet to participate in the event"});
}

}  // namespace meta
