/*
 * Drives all cars one slot in the direction of a tapped arrow and checks whether they stand where
 * they belong. `kWays` ties an arrow to a neighbour link and a heading, and `Move` follows that
 * link for each car. `currentParent` holds a car's logical slot and changes at once, while
 * `MoveCars` animates the node. `WinCheck` reads those logical slots and also passes them to
 * `Kx_Cars_Mg_Va`, if there is one.
 */
#include "minigames/slide/kx_cars_mg.h"

#include "minigames/core/finish_if_active.h"

namespace minigames {
namespace {

constexpr float kDriveSeconds = 0.3f;

// Pointers to members let one loop serve all four directions. A new direction needs a button, a
// link and an entry in `kWays`.
struct Way {
  Ref<Node> Kx_Cars_Mg::Buttons::* button;
  Ref<Node> Kx_Cars_Mg::SlotContainer::* neighbor;
  float degrees;
};
// The heading for left is 0, and the other angles are measured from it.
constexpr Way kWays[] = {{&Kx_Cars_Mg::Buttons::leftButton, &Kx_Cars_Mg::SlotContainer::neighborLeft, 0},
                         {&Kx_Cars_Mg::Buttons::upButton, &Kx_Cars_Mg::SlotContainer::neighborUp, -90},
                         {&Kx_Cars_Mg::Buttons::downButton, &Kx_Cars_Mg::SlotContainer::neighborDown, 90},
                         {&Kx_Cars_Mg::Buttons::rightButton, &Kx_Cars_Mg::SlotContainer::neighborRight, 180}};

// The coroutine keeps its own copies of the arguments, so the lambda's references hold until the
// drive ends.
Routine MoveCars(Ref<Node> car, Vec3 start, Vec3 end) {
  co_await Over(kDriveSeconds, [&](float t) { car->SetPosition(Lerp(start, end, t)); });
}

}  // namespace

REGISTER(Kx_Cars_Mg::Cars) { FIELDS(car, correctTokenParent, currentParent); }
REGISTER(Kx_Cars_Mg::SlotContainer) { FIELDS(slot, neighborLeft, neighborRight, neighborUp, neighborDown); }
REGISTER(Kx_Cars_Mg::Buttons) { FIELDS(leftButton, rightButton, downButton, upButton); }

REGISTER(Kx_Cars_Mg) {
  type.Base<Puzzle>();
  FIELDS(cars, slots, buttons, onClick, onSkip);
  type.Require("slots need distinct names",
               [](const auto& self) { return HaveDistinctNames(self.slots, &SlotContainer::slot); });
  // `Move` indexes `slots` with the result of `GetSlotID` unchecked, so a car without a listed
  // slot can't be allowed.
  type.Require("there must be cars, and each must stand on a slot", [](const Kx_Cars_Mg& self) {
    return !self.cars.empty() &&
           self.cars.All([&](const Cars& entry) { return self.GetSlotID(entry.currentParent) >= 0; });
  });
  // Arrows are hit by name, so a slot with the same name would act as that arrow.
  type.Require("every neighbour must be a slot, and no slot may be named like a button", [](const Kx_Cars_Mg& self) {
    return self.slots.All([&](const SlotContainer& entry) {
      return std::ranges::all_of(kWays, [&](const Way& way) {
        const Ref<Node> next = entry.*way.neighbor, button = self.buttons.*way.button;
        return (!next || self.GetSlotID(next) >= 0) && (!button || button->name != entry.slot->name);
      });
    });
  });
}

void Kx_Cars_Mg::Pressed(Vec3 position, const Hit& hit) {
  Puzzle::Pressed(position, hit);
  if (!canPlay) return;
  for (const Way& way : kWays) {
    if (!IsHitByName(hit, buttons.*way.button)) continue;
    onClick.InvokeEvents();
    Move(way.neighbor, way.degrees);
    WinCheck();
    return;
  }
}

void Kx_Cars_Mg::MiniGameSkipped(const std::string& /*miniGameId*/) { FinishIfActive(onSkip, /*includeEvents=*/true); }

int Kx_Cars_Mg::GetSlotID(Ref<Node> slotObj) const {
  return slots.FindIndex([&](const SlotContainer& entry) { return entry.slot == slotObj; });
}

// Cars move in list order, and each sees the slots already updated by those before it. Going left
// with cars at slots 1 and 2, the first frees slot 1 for the second. Listed the other way round,
// the car at 2 finds slot 1 taken and stays, and then the car at 1 leaves.
void Kx_Cars_Mg::Move(Ref<Node> SlotContainer::* neighbor, float degrees) {
  for (Cars& entry : cars) {
    const Ref<Node> next = slots[GetSlotID(entry.currentParent)].*neighbor;
    if (!next || cars.Any([&](const Cars& other) { return other.currentParent == next; })) continue;
    entry.car->SetAngle(degrees);
    // The start is read from the old slot, so this must come before `currentParent` changes.
    StartStep(MoveCars(entry.car, entry.currentParent->Position(), next->Position()));
    entry.currentParent = next;
    entry.car->SetParent(next);
  }
}

void Kx_Cars_Mg::WinCheck() {
  if (const auto anchor = Kx_Cars_Mg_Va::instance) {
    List<int> parked;
    for (const Cars& entry : cars) parked.push_back(GetSlotID(entry.currentParent));
    anchor->SetVaPositions(parked);
  }
  // Judges logical slots, so the win is reported while the last drive may still be running.
  if (cars.Any([](const Cars& entry) { return entry.currentParent != entry.correctTokenParent; })) return;
  canPlay = false;
  ReportWin();
}

REGISTER(Kx_Cars_Mg_Va) { FIELDS(slots, cars); }

// Places the cars at once, without a drive. If the two lists differ in length, the extra entries
// are ignored. Each index must exist in this object's own `slots`.
void Kx_Cars_Mg_Va::SetVaPositions(const List<int>& slotIndexes) {
  for (int i = 0; i < std::min(cars.Count(), slotIndexes.Count()); ++i) {
    cars[i]->SetParent(slots[slotIndexes[i]]);
    cars[i]->SetLocalPosition(Vec3(0));
  }
}

}  // namespace minigames
