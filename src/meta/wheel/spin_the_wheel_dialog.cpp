/*
 * Runs the wheel from the button to the prize. The phase goes from resting, by way of starting
 * when the spin begins by itself, to turning, stopping and back to resting. The prize is drawn
 * when stopping begins, and the braking is calculated so that the wheel comes to rest in the
 * middle of its field. The field is then read back from the angle and passed to the collect dialog
 * through `room::Constants`. Timed calls are cancelled when the wheel starts to stop and when the
 * dialog is disabled.
 */
#include "meta/wheel/spin_the_wheel_dialog.h"

#include "meta/rewards/reward_dialog.h"
#include "meta/wheel/spin_the_wheel_controller.h"
#include "platform/core/motion.h"
#include "platform/text/text.h"
#include "platform/ui/button.h"
#include "room/constants.h"
#include "services/ads/ads_manager.h"
#include "shell/audio/sound_manager.h"
#include "shell/dialogs/back_key.h"
#include "shell/dialogs/ui_manager.h"

namespace meta {
namespace {

using services::AdsManager;
using shell::DialogIDs;

// These are indexes into `controlButtons`, so their order must match that list. `kNone` matches no
// index and hides all the buttons.
enum Control { kNone = -1, kStop = 1, kSpinByVideo, kSpinAgain, kTurning, kStarting, kControlCount };

constexpr int kFields = 8, kFieldDegrees = 45;
constexpr float kDegreesPerSecond = kFieldDegrees / 2.07f;  // at speed 1
constexpr float kShortestRunOut = 4.5f * kFieldDegrees;
constexpr float kAutoStartDelay = 0.5f, kStopOfferedAfter = 1.7f;

}  // namespace

REGISTER(SpinTheWheelReward) {
  FIELDS(rewards, amountText);
  OPERATIONS(SetRewardType, SetAmountText);
}

void SpinTheWheelReward::SetReward(const RewardableItem& item) {
  SetRewardType(PictureIndexOf(item));
  // Only the first reward's amount is shown, so an item needs at least one.
  SetAmountText(item.rewards[0].amount);
}

void SpinTheWheelReward::SetRewardType(int index) {
  for (int i = 0; i < rewards.Count(); ++i) rewards[i]->SetActive(i == index);
}

void SpinTheWheelReward::SetAmountText(int amount) { amountText->text = fmt::format("X{}", amount); }

REGISTER(SpinTheWheelDialog) {
  FIELDS(rewardableItems, spinTheWheelRewards, exitBtn, controlButtons, wheelPivot, hasAutoStop, minAutoStopTime,
         maxAutoStopTime, maxSpeed, wheelAcceleration, isPinInTheBottom, onFieldPassed);
  OPERATIONS(StartSpinning, StopSpinning, CloseButton, BackButton, SpinAgain, CheckForVideo, EnableButton,
             PlayButtonSound);
  type.Require("a wheel needs eight rewards, eight fields, six controls and a speed",
               [](const SpinTheWheelDialog& wheel) {
                 return wheel.rewardableItems.Count() == kFields && wheel.spinTheWheelRewards.Count() == kFields &&
                        wheel.controlButtons.Count() >= kControlCount && wheel.maxSpeed > 0;
               });
}

bool SpinTheWheelDialog::IsVideoReady() {
  return AdsManager::instance && AdsManager::instance->IsRewardedVideoReady(AdsManager::Location::SpinAgain);
}

int SpinTheWheelDialog::GetTargetRewardIndex(const List<Shared<RewardableItem>>& items) {
  float total = 0;
  for (const auto& item : items) total += item->probability;
  const float drawn = Random::Range(0.f, total);
  float sum = 0;
  // The chance of an item is its share of the total. With probabilities 1, 3 and 6 and a draw of
  // 3.5, the running sums are 1 and then 4, so index 1 wins. If rounding leaves no match, the
  // first item is taken.
  const int index = items.FindIndex([&](const auto& item) { return (sum += item->probability) >= drawn; });
  return std::max(index, 0) % kFields;
}

void SpinTheWheelDialog::Awake() {
  instance = this;
  exitBtn->onClick.Add(this, &SpinTheWheelDialog::BackButton);
  shell::ListenToBackKey(this, [this] { BackButton(); });
}

void SpinTheWheelDialog::OnEnable() {
  for (int i = 0; i < kFields; ++i) spinTheWheelRewards[i]->SetReward(*rewardableItems[i]);
  dialogActive = true;
  // The flag is used up, so only this opening starts by itself. It goes before the offer of a spin
  // by video.
  if (std::exchange(*autoStartWheelOnEnable, false)) {
    phase = Phase::Starting;
    EnableButton(kStarting);
    CallAfter(kAutoStartDelay, [this] { StartSpinning(); });
  } else {
    EnableButton(*videoReadyForSpin ? kSpinByVideo : kNone);
  }
}

void SpinTheWheelDialog::OnDisable() {
  // A call left pending could otherwise start or stop the wheel while the dialog is closed.
  CancelAllCalls();
  dialogActive = false;
  phase = Phase::Resting;
  speed = 0;
  if (!IsQuitting()) SpinTheWheelController::instance->CheckSpinState();
}

void SpinTheWheelDialog::EnableButton(int index) {
  for (int i = 0; i < controlButtons.Count(); ++i) controlButtons[i]->SetActive(i == index);
}

void SpinTheWheelDialog::PlayButtonSound() const {
  shell::SoundManager::instance->PlaySound(shell::SoundItem::ButtonRegular);
}

void SpinTheWheelDialog::StartSpinning() {
  // This relies on the order of the phases: resting and starting may go on, while turning and
  // stopping are refused.
  if (phase >= Phase::Turning) return;
  phase = Phase::Turning;
  EnableButton(kTurning);
  CallAfter(kStopOfferedAfter, [this] { EnableButton(kStop); });
  if (hasAutoStop) CallAfter(Random::Range(minAutoStopTime, maxAutoStopTime), [this] { StopSpinning(); });
}

void SpinTheWheelDialog::StopSpinning() {
  // The stop button, the automatic stop and the back key can all lead here; only the first one
  // draws a prize.
  if (phase != Phase::Turning) return;
  phase = Phase::Stopping;
  SetupTargetReward();
  EnableButton(kTurning);
  // This drops the automatic stop, and also the call that offers the stop button, which would
  // otherwise appear while the wheel runs out.
  CancelAllCalls();
}

void SpinTheWheelDialog::SetupTargetReward() {
  // The half aims at the middle of the field, 22.5 degrees from either edge. Field 2 gives 112.5,
  // or -67.5 with the pin at the bottom, where `GetRewardField` adds the 180 back.
  restAngle = (GetTargetRewardIndex(rewardableItems) + 0.5f) * kFieldDegrees - (isPinInTheBottom ? 180 : 0);
  // The wheel turns towards smaller angles. From 300 to a rest at 112.5 this starts at -172.5, and
  // whole turns bring it to 187.5, which is too short, and then to 547.5.
  float remaining = wheelPivot->LocalAngle() - restAngle - 360;
  while (remaining < kShortestRunOut) remaining += 360;
  speed = maxSpeed;  // a wheel stopped in its first frames would otherwise crawl
  // Braking evenly from a speed covers speed² * kDegreesPerSecond / (2 * deceleration) degrees,
  // solved here for the deceleration. At speed 10 with 547.5 degrees left it is about 1.99, a
  // run-out of some five seconds.
  wheelDeceleration = speed * speed * kDegreesPerSecond / (2 * remaining);
}

void SpinTheWheelDialog::Update() {
  if (phase == Phase::Turning || phase == Phase::Stopping) Motion::Note();
  if (phase == Phase::Turning) {
    speed = std::min(speed + wheelAcceleration * kDeltaTime, maxSpeed);
    TurnTo(wheelPivot->LocalAngle() - speed * kDegreesPerSecond * kDeltaTime);
  } else if (phase == Phase::Stopping) {
    speed = std::max(speed - wheelDeceleration * kDeltaTime, 0.f);
    // The angle comes from the speed that is left and not from adding up steps, so uneven frames
    // cause no drift and speed 0 gives exactly `restAngle`. The clamp above makes the test for 0
    // exact.
    TurnTo(restAngle + speed * speed * kDegreesPerSecond / (2 * wheelDeceleration));
    if (speed == 0) StopTheWheelCompletely();
  }
}

void SpinTheWheelDialog::TurnTo(float angle) {
  const int before = GetRewardField();
  wheelPivot->SetLocalAngle(angle);
  // Raised once for a move that changes the field, even if it skips several.
  if (GetRewardField() != before) onFieldPassed.Raise();
}

int SpinTheWheelDialog::GetRewardField() const {
  // The result is 0 to 7 as long as `LocalAngle` is not negative.
  return (static_cast<int>(wheelPivot->LocalAngle()) + (isPinInTheBottom ? 180 : 0)) % 360 / kFieldDegrees;
}

void SpinTheWheelDialog::StopTheWheelCompletely() {
  SpinTheWheelController::instance->CheckSpinState();
  phase = Phase::Resting;
  // The collect dialog's prize is set before that dialog is shown, and the purchasable item is
  // cleared so that none is left over from earlier.
  room::Constants::rewardableItemStatic = rewardableItems[GetRewardField()];
  room::Constants::purchasableItemStatic = nullptr;
  // With a video ready the wheel stays open to offer another spin; otherwise it closes.
  IsVideoReady() ? EnableButton(kSpinAgain) : shell::CloseDialog(DialogIDs::SpinTheWheelDialog);
  shell::ShowDialog(DialogIDs::SpinCollectRewardDialog);
  shell::SoundManager::instance->PlaySound(shell::SoundItem::Wheel_Of_Fortune_End);
}

void SpinTheWheelDialog::BackButton() {
  // The collect dialog is enabled only later in the tick in which the wheel stops.
  const bool prizeWaits = shell::UIManager::instance->IsOpen(DialogIDs::SpinCollectRewardDialog);
  if (!prizeWaits && !*DailyorSpinRewardDialog::isEnabled) Leave("SHOWING MAIN MENU - SPIN THE WHEEL");
}

void SpinTheWheelDialog::CloseButton() { Leave("SHOWING MAIN MENU - SPIN THE WHEEL 2"); }

void SpinTheWheelDialog::Leave(std::string_view logLine) {
  // While the wheel turns, leaving only stops it, so the prize is still given. During starting and
  // stopping the request does nothing, as `StopSpinning` accepts only a turning wheel.
  if (phase != Phase::Resting) return StopSpinning();
  shell::CloseDialog(DialogIDs::SpinTheWheelDialog);
  Log("{}", logLine);
  shell::ShowDialog(DialogIDs::MainMenu);
}

void SpinTheWheelDialog::SpinAgain() {
  if (phase == Phase::Resting) AdsManager::instance->PlayVideoForItem({}, AdsManager::Location::SpinAgain);
}

void SpinTheWheelDialog::CheckForVideo() {
  if (!IsVideoReady()) return;
  // `OnEnable` reads this flag too, so the offer also appears when the dialog is opened again.
  videoReadyForSpin = true;
  EnableButton(kSpinByVideo);
}

}  // namespace meta
