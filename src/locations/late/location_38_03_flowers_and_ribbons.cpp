/*
 * Moves eight items among eight slots and reports a win when each item's currentIndex equals its
 * place in the list. Slots 0 to 3 form the ring and 4 to 7 the outer places. A press changes the
 * indexes at once and starts the animations; the win is judged from the indexes alone, so neither
 * an item's angle nor the end of its move counts. Rotating, switching and resetting all keep one
 * item on each slot.
 */
#include "locations/late/location_38_03_flowers_and_ribbons.h"

namespace locations {
namespace {

constexpr int kRingSlots = 4;
constexpr float kRibbonMoveSeconds = 1;
constexpr float kSwitchSeconds = 0.3f;
constexpr float kPressedSeconds = 0.3f;
constexpr float kStepDegrees = -90;

}  // namespace

REGISTER(Location_38_03_RotateFlowers_and_Ribbons::Items) {
  FIELDS(item, currentIndex, startIndex, startAngle, finalAngle);
}

REGISTER(Location_38_03_RotateFlowers_and_Ribbons) {
  type.Base<Puzzle>();
  FIELDS(rotateButton, resetButton, items, startSlots, firstStep, switchButtons, pressedButtons, onClick, onSwitch);
  type.Require("eight items must start on eight slots, one on each", [](const auto& self) {
    std::set<int> taken;
    return self.items.Count() == 2 * kRingSlots && self.startSlots.Count() == 2 * kRingSlots &&
           self.items.All([&](const Items& entry) {
             return entry.currentIndex == entry.startIndex && self.startSlots.HasIndex(entry.startIndex) &&
                    taken.insert(entry.startIndex).second;
           });
  });
  type.Require("it needs four bends and two highlights", [](const auto& self) {
    return self.firstStep.Count() >= kRingSlots && self.pressedButtons.Count() >= 2;
  });
  // A switch is found by the name of the hit node, so two with the same name could not be told
  // apart.
  type.Require("switches need distinct names", [](const auto& self) { return HaveDistinctNames(self.switchButtons); });
}

void Location_38_03_RotateFlowers_and_Ribbons::Pressed(Vec3 position, const Hit& hit) {
  Puzzle::Pressed(position, hit);
  if (!canPlay) return;

  if (IsHitByName(hit, rotateButton)) {
    ShowPressed(0);
    RotateCircle();
  }
  if (const int index = IndexOfHitByName(switchButtons, hit); index >= 0) {
    onSwitch.InvokeEvents();
    if (index < kRingSlots) SwitchItems(index);
    WinCheck();
  }
  if (IsHitByName(hit, resetButton)) {
    ShowPressed(1);
    for (Items& entry : items) SendTo(entry, entry.startIndex, entry.startAngle);
  }
}

void Location_38_03_RotateFlowers_and_Ribbons::MiniGameSkipped(const std::string& /*miniGameId*/) {
  for (int i = 0; i < items.Count(); ++i) SendTo(items[i], i, items[i].finalAngle);
  // The wait equals the move time, so the game does not end while the items are still on their
  // way.
  StepAfter(kRibbonMoveSeconds, [this] {
    if (!IsMiniGameActive()) return;
    canPlay = false;
    FinishCurrentMiniGame();
  });
}

void Location_38_03_RotateFlowers_and_Ribbons::ShowPressed(int highlight) {
  onClick.InvokeEvents();
  pressedButtons[highlight]->SetActive(true);
  StepAfter(kPressedSeconds, [this] {
    for (const Ref<Node>& pressed : pressedButtons) pressed->SetActive(false);
  });
}

void Location_38_03_RotateFlowers_and_Ribbons::RotateCircle() {
  for (Items& entry : items) {
    if (entry.currentIndex >= kRingSlots) continue;
    // Read before the index changes, since the bend belongs to the slot being left. An item on
    // slot 3 takes bend 3 and goes to slot (3 + 1) % 4 = 0.
    const Vec3 bend = firstStep[entry.currentIndex]->Position();
    entry.currentIndex = (entry.currentIndex + 1) % kRingSlots;
    const Rotation turned = entry.item->LocalRotation() * Rotation::Z(kStepDegrees);
    StartStep(Move(entry.item, startSlots[entry.currentIndex]->Position(), turned, kRibbonMoveSeconds, bend));
  }
  WinCheck();
}

// The remainder picks both items of a pair: for ring slot 1, the items on slots 1 and 5 pass the
// test, and each takes the other's slot.
void Location_38_03_RotateFlowers_and_Ribbons::SwitchItems(int ringSlot) {
  for (Items& entry : items) {
    if (entry.currentIndex % kRingSlots != ringSlot) continue;
    entry.currentIndex = entry.currentIndex == ringSlot ? ringSlot + kRingSlots : ringSlot;
    StartStep(
        Move(entry.item, startSlots[entry.currentIndex]->Position(), entry.item->LocalRotation(), kSwitchSeconds));
  }
}

void Location_38_03_RotateFlowers_and_Ribbons::SendTo(Items& entry, int slot, float angle) {
  entry.currentIndex = slot;
  StartStep(Move(entry.item, startSlots[slot]->Position(), Rotation::Z(angle), kRibbonMoveSeconds));
}

// Input is blocked during the move, because RotateCircle adds its quarter turn to the angle it
// finds and must not find a half-turned item. The bend only pulls on the path: halfway through,
// the position is a quarter start, half bend and a quarter end.
Routine Location_38_03_RotateFlowers_and_Ribbons::Move(Ref<Node> item, Vec3 to, Rotation rotation, float seconds,
                                                       std::optional<Vec3> bend) {
  const Vec3 from = item->Position();
  const Rotation startRotation = item->LocalRotation();
  BlockInput();
  co_await Over(seconds, [&](float t) {
    item->SetLocalRotation(Lerp(startRotation, rotation, t));
    item->SetPosition(bend ? QuadraticBezier(from, *bend, to, t) : Lerp(from, to, t));
  });
  UnblockInput();
}

void Location_38_03_RotateFlowers_and_Ribbons::WinCheck() {
  for (int i = 0; i < items.Count(); ++i) {
    if (items[i].currentIndex != i) return;
  }
  canPlay = false;
  ReportWin();
}

}  // namespace locations
