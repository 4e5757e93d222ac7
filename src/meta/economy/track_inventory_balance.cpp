/*
 * Keeps a text label in step with one wallet balance. `Refresh` hears of a wallet change and sets
 * the target, and `Update` then moves the shown number toward it in steps that shrink as it gets
 * near.
 */
#include "meta/economy/track_inventory_balance.h"

#include "meta/economy/economy_manager.h"
#include "platform/text/text.h"

namespace meta {
namespace {

constexpr float kRetrySeconds = 0.1f;

int StepFor(int64_t remaining) {
  // The first threshold passed wins: 1200 remaining gives 500, then 700 gives 100. Each step is
  // smaller than its threshold, so the count cannot overshoot.
  constexpr std::pair<int, int> kStepsAbove[] = {{5000, 1000}, {1000, 500}, {500, 100}, {100, 10}, {10, 5}};
  for (const auto& [threshold, step] : kStepsAbove) {
    if (remaining > threshold) return step;
  }
  return 1;
}

}  // namespace

REGISTER(TrackInventoryBalance) {
  type.Shorthand("itemType");
  FIELDS(trackInstant, refreshTime, prefix, sufix, itemType, refreshOnEnable);
}

void TrackInventoryBalance::OnEnable() {
  // Tries again until the manager exists; `OnDisable` cancels a waiting try, which would otherwise
  // subscribe a disabled label.
  if (!EconomyManager::instance) return CallAfter(kRetrySeconds, [this] { OnEnable(); });
  newBalance = EconomyManager::instance->GetBalance(itemType);
  EconomyManager::refreshInventory->Add(this, &TrackInventoryBalance::Refresh);
  if (refreshOnEnable) Show(newBalance);
}

void TrackInventoryBalance::OnDisable() {
  CancelAllCalls();
  EconomyManager::refreshInventory->Remove(this);
}

void TrackInventoryBalance::Refresh() {
  newBalance = EconomyManager::instance->GetBalance(itemType);
  // With nothing shown yet there is no number to count from, so the first value appears at once.
  if (trackInstant || balance == kNothingShown) return Show(newBalance);
  animateBalance = true;
}

void TrackInventoryBalance::Update() {
  if (!animateBalance || trackInstant) return;
  animateBalance = balance != newBalance;
  if (!animateBalance || Time::Now() - timeOfLastRefresh <= refreshTime) return;
  timeOfLastRefresh = Time::Now();
  // Widened to 64 bits before subtracting, so the difference cannot overflow.
  const int step = StepFor(std::abs(int64_t{newBalance} - balance));
  Show(newBalance > balance ? balance + step : balance - step);
}

void TrackInventoryBalance::Show(int value) {
  balance = value;
  if (const auto label = Get<Text>()) label->text = prefix + std::to_string(value) + sufix;
}

}  // namespace meta
