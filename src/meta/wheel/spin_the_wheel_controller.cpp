/*
 * Works out from the time of the last free spin whether another is due, and tells the menu's
 * button through two events. `CheckSpinState` sets the state and, while no free spin is due,
 * starts a tick each second; the tick updates the countdown and calls `CheckSpinState` again when
 * it runs out. `WatchClock` goes before both calculations, so that a clock moved back is noticed
 * first. The controller must be awake before a `MainSpinButton` is enabled, as the button uses
 * `instance` unchecked.
 */
#include "meta/wheel/spin_the_wheel_controller.h"

#include "meta/wheel/spin_the_wheel_dialog.h"
#include "platform/storage/prefs.h"
#include "platform/text/text.h"
#include "platform/ui/button.h"
#include "shell/audio/sound_manager.h"
#include "shell/dialogs/ui_manager.h"

namespace meta {
namespace {

using enum SpinTheWheelController::WheelState;

constexpr const char* kLastSpinKey = "timeOfLastFreeSpin";
constexpr const char* kWaitFromKey = "freeSpinWaitFrom";  // while the clock stands behind the last free spin
constexpr const char* kTick = "TimerTick";
constexpr float kFirstCheckDelay = 3;
constexpr int kDaysSinceNoSpin = 10;

}  // namespace

REGISTER(SpinTheWheelController) {
  FIELDS(secondsBetweenFreeSpins);
  OPERATIONS(CheckSpinState, MainSpinButtonClicked, FreeSpinUsed);
}

void SpinTheWheelController::Start() {
  // With no readable saved time the last spin counts as ten days ago, so at the default cycle of
  // 86400 seconds a new player has a free spin.
  timeOfLastFreeSpin = DateTime::FromSerialText(Prefs::GetString(kLastSpinKey))
                           .value_or(DateTime::Now() - TimeSpan::FromDays(kDaysSinceNoSpin));
  waitFrom = DateTime::FromSerialText(Prefs::GetString(kWaitFromKey));
  CallAfter(kFirstCheckDelay, [this] { CheckSpinState(); });
}

DateTime SpinTheWheelController::GetTimeOfNextAvailableFreeSpin() const {
  // On a clock that stands behind the last spin, the wait runs from the moment that was seen, and so is never longer
  // than a cycle.
  const DateTime now = DateTime::Now();
  // Say the last spin was at 18:00 and the clock was then moved back to 12:00 that day. With
  // `waitFrom` at 12:00 and a cycle of a day, the next spin is due at 12:00 tomorrow, not at
  // 18:00.
  const DateTime from = now < timeOfLastFreeSpin ? std::min(waitFrom.value_or(now), now) : timeOfLastFreeSpin;
  return from + TimeSpan::FromSeconds(secondsBetweenFreeSpins);
}

void SpinTheWheelController::WatchClock() {
  // The last spin itself is never moved back, so a clock moved on again frees nothing before a cycle after it.
  const DateTime now = DateTime::Now();
  // Once the clock has caught up, the substitute start is dropped, and the saved key is deleted
  // only if there was one. If the clock goes back further, say from 12:00 to 10:00, the start
  // follows it down.
  if (now >= timeOfLastFreeSpin) {
    if (std::exchange(waitFrom, std::nullopt)) Prefs::Delete(kWaitFromKey);
  } else if (!waitFrom || *waitFrom > now) {
    SetWaitFrom(now);
  }
}

void SpinTheWheelController::SetWaitFrom(DateTime from) {
  waitFrom = from;
  Prefs::SetString(kWaitFromKey, from.SerialText());
}

void SpinTheWheelController::CheckSpinState() {
  // Without this, each check would add another tick beside the running one.
  CancelCalls(kTick);
  WatchClock();
  if (DateTime::Now() > GetTimeOfNextAvailableFreeSpin()) {
    wheelState = FreeSpinAvailable;
  } else {
    // Whether a video is ready is read only here, so a video that loads later shows in the state
    // after the next check.
    wheelState = SpinTheWheelDialog::IsVideoReady() ? VideoAvailable : TimeLocked;
    CallEvery(0, 1, [this] { TimerTick(); }, kTick);
  }
  Log("Wheel state: {}", EnumName(wheelState));
  wheelStateChanged.Raise();
}

void SpinTheWheelController::TimerTick() {
  WatchClock();
  secondsToNewSpin = (GetTimeOfNextAvailableFreeSpin() - DateTime::Now()).TotalSeconds();
  wheelTimeChanged.Raise();
  // The check cancels this tick, and starts a new one only if there is still a wait.
  if (secondsToNewSpin <= 0) CheckSpinState();
}

void SpinTheWheelController::FreeSpinUsed() {
  const DateTime now = DateTime::Now();
  if (now < timeOfLastFreeSpin) {
    SetWaitFrom(now);  // a spin on a clock moved back starts the next wait, and leaves the last spin where it was
  } else {
    timeOfLastFreeSpin = now;
    Prefs::SetString(kLastSpinKey, now.SerialText());
  }
  CheckSpinState();
}

void SpinTheWheelController::MainSpinButtonClicked() {
  shell::SoundManager::instance->PlaySound(shell::SoundItem::ButtonRegular);
  // The dialog reads these flags when it is enabled, so they are set before it is shown. In the
  // other states only the click is heard.
  if (wheelState == FreeSpinAvailable) {
    FreeSpinUsed();
    SpinTheWheelDialog::autoStartWheelOnEnable = true;
  } else if (wheelState == VideoAvailable) {
    SpinTheWheelDialog::videoReadyForSpin = true;
  } else {
    return;
  }
  shell::CloseDialog(shell::DialogIDs::MainMenu);
  shell::ShowDialog(shell::DialogIDs::SpinTheWheelDialog);
}

REGISTER(MainSpinButton) { FIELDS(timeObject, notification); }

void MainSpinButton::OnEnable() {
  SpinTheWheelController::instance->wheelStateChanged.Add(this, &MainSpinButton::ShowState);
  SpinTheWheelController::instance->wheelTimeChanged.Add(this, &MainSpinButton::ShowTime);
  // The last event may have been raised while the button was disabled, so it draws the present
  // state itself.
  ShowState();
}

void MainSpinButton::OnDisable() {
  // The controller may already be gone when the scene is torn down.
  if (!SpinTheWheelController::instance) return;
  SpinTheWheelController::instance->wheelStateChanged.Remove(this);
  SpinTheWheelController::instance->wheelTimeChanged.Remove(this);
}

void MainSpinButton::ShowState() {
  const auto state = SpinTheWheelController::instance->wheelState;
  timeObject->SetActive(state == VideoAvailable || state == TimeLocked);
  notification->SetActive(state == FreeSpinAvailable);
  Get<Button>()->interactable = state == FreeSpinAvailable;
  ShowTime();
}

void MainSpinButton::ShowTime() {
  constexpr int64_t kMinute = 60, kHour = 3600;
  // A wait that has run out can be slightly negative, and is shown as zero. 5400 seconds give
  // "01h:30m", and 3599 give "59m:59s".
  const auto left = static_cast<int64_t>(std::max(SpinTheWheelController::instance->secondsToNewSpin, 0.0));
  timeObject->GetInChildren<Text>()->text = left >= kHour
                                                ? fmt::format("{:02}h:{:02}m", left / kHour, left % kHour / kMinute)
                                                : fmt::format("{:02}m:{:02}s", left / kMinute, left % kMinute);
}

}  // namespace meta
