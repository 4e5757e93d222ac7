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
constexpr const char* kTick = "TimerTick";
constexpr float kFirstCheckDelay = 3;
constexpr int kDaysSinceNoSpin = 10;

}  // namespace

REGISTER(SpinTheWheelController) {
  FIELDS(secondsBetweenFreeSpins);
  OPERATIONS(CheckSpinState, MainSpinButtonClicked, FreeSpinUsed);
}

void SpinTheWheelController::Start() {
  timeOfLastFreeSpin = DateTime::FromSerialText(Prefs::GetString(kLastSpinKey))
                           .value_or(DateTime::Now() - TimeSpan::FromDays(kDaysSinceNoSpin));
  CallAfter(kFirstCheckDelay, [this] { CheckSpinState(); });
}

DateTime SpinTheWheelController::GetTimeOfNextAvailableFreeSpin() const {
  return timeOfLastFreeSpin + TimeSpan::FromSeconds(secondsBetweenFreeSpins);
}

void SpinTheWheelController::KeepLastSpinPast() {
  // A clock moved back puts the last spin ahead of now. The wait then starts over from now, and so is never longer than
  // a cycle; moving the clock on again frees one spin, as waiting would.
  const DateTime now = DateTime::Now();
  if (timeOfLastFreeSpin <= now) return;
  timeOfLastFreeSpin = now;
  Prefs::SetString(kLastSpinKey, now.SerialText());
}

void SpinTheWheelController::CheckSpinState() {
  CancelCalls(kTick);
  KeepLastSpinPast();
  if (DateTime::Now() > GetTimeOfNextAvailableFreeSpin()) {
    wheelState = FreeSpinAvailable;
  } else {
    wheelState = SpinTheWheelDialog::IsVideoReady() ? VideoAvailable : TimeLocked;
    CallEvery(0, 1, [this] { TimerTick(); }, kTick);
  }
  Log("Wheel state: {}", EnumName(wheelState));
  wheelStateChanged.Raise();
}

void SpinTheWheelController::TimerTick() {
  KeepLastSpinPast();
  secondsToNewSpin = (GetTimeOfNextAvailableFreeSpin() - DateTime::Now()).TotalSeconds();
  wheelTimeChanged.Raise();
  if (secondsToNewSpin <= 0) CheckSpinState();
}

void SpinTheWheelController::FreeSpinUsed() {
  timeOfLastFreeSpin = DateTime::Now();
  Prefs::SetString(kLastSpinKey, timeOfLastFreeSpin.SerialText());
  CheckSpinState();
}

void SpinTheWheelController::MainSpinButtonClicked() {
  shell::SoundManager::instance->PlaySound(shell::SoundItem::ButtonRegular);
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
  ShowState();
}

void MainSpinButton::OnDisable() {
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
  const auto left = static_cast<int64_t>(std::max(SpinTheWheelController::instance->secondsToNewSpin, 0.0));
  timeObject->GetInChildren<Text>()->text = left >= kHour
                                                ? fmt::format("{:02}h:{:02}m", left / kHour, left % kHour / kMinute)
                                                : fmt::format("{:02}m:{:02}s", left / kMinute, left % kMinute);
}

}  // namespace meta
