/*
 * Turns taps on slots into exchanges of items and tracks which pairs reach their sum. Pressed in
 * either kind calls PressSlot, which lights the item and goes on to OnClick. The first tap is kept
 * in selectedItemIndex; the second drops the selection, or gives both items their new parents and
 * starts WaitForSwap. That closes canSwap until CheckAllNumbers runs, so a WaitForSwap has to call
 * it at its end. Sums follow the parents of the items, not their places on screen.
 */
#include "minigames/swap/sum_swap.h"

namespace minigames {
namespace {

// How long the highlights show before they go out and the items move.
constexpr float kMgSwapPauseSeconds = 0.3f;
constexpr float kMathematicsPauseSeconds = 0.5f;

void Fire(const List<KxEventSystem>& lists) {
  for (const KxEventSystem& list : lists) list.InvokeEvents();
}

void Highlight(Ref<Node> item, bool on) { item->Child(0)->SetActive(on); }

}  // namespace

REGISTER(SumSwap::SlotNum) { FIELDS(item, number); }

REGISTER(SumSwap::Slots) { FIELDS(slot, onSelect, onDeselect); }

REGISTER(SumSwap::Neighbor) { FIELDS(slot1, slot2, correctNumber, correct, onCorrectNumber, onWrongNumber); }

REGISTER(SumSwap) {
  type.Base<Puzzle>();
  FIELDS(swapTime, numbers, slots, neighbors, onPathStart, onPathFinish, onFinish, onClick);
  OPERATIONS(AllowPlay);
  type.Require("every slot needs one child, its item, and that a highlight", [](const SumSwap& self) {
    return self.slots.All([](const Slots& entry) {
      return entry.slot && entry.slot->ChildCount() == 1 && entry.Item()->ChildCount() > 0;
    });
  });
  type.Require("slots need distinct names",
               [](const SumSwap& self) { return HaveDistinctNames(self.slots, &Slots::slot); });
  // A pair that named one slot twice would count the same item twice in its sum.
  type.Require("a pair must name two different slots", [](const SumSwap& self) {
    const auto isSlot = [&](Ref<Node> node) { return self.slots.Any([&](const Slots& s) { return s.slot == node; }); };
    return self.neighbors.All(
        [&](const Neighbor& pair) { return pair.slot1 != pair.slot2 && isSlot(pair.slot1) && isSlot(pair.slot2); });
  });
}

void SumSwap::Start() {
  if (canPlay) CheckAllNumbers();
}

void SumSwap::AllowPlay() {
  canPlay = true;
  CheckAllNumbers();
}

void SumSwap::MiniGameSkipped(const std::string& /*miniGameId*/) {
  if (IsMiniGameActive()) FinishCurrentMiniGame();
}

void SumSwap::PressSlot(const Hit& hit) {
  const int index = IndexOfHitByName(slots, hit, &Slots::slot);
  if (index < 0) return;
  onClick.InvokeEvents();
  Highlight(slots[index].Item(), true);
  OnClick(index);
}

void SumSwap::OnClick(int index) {
  if (!canPlay || finished || !canSwap) return;
  const Slots& tapped = slots[index];
  if (selectedItemIndex < 0) {
    selectedItemIndex = index;
    return Fire(tapped.onSelect);
  }

  // Clears the selection while reading it, so whatever the second tap leads to, the next tap
  // starts a new selection.
  const Slots& selected = slots[std::exchange(selectedItemIndex, -1)];
  // A second tap on the same slot does not reach IsNeighbor, which matters because that call also
  // affects highlights.
  const bool exchanges = &selected != &tapped && IsNeighbor(selected.slot, tapped.slot);
  Fire(selected.onDeselect);
  if (!exchanges) return SelectionDropped(tapped);

  canSwap = false;
  Fire(onPathStart);
  // Both items are fetched before either moves, because Item() takes the first child and a slot
  // briefly has two.
  const Ref<Node> first = selected.Item(), second = tapped.Item();
  first->SetParent(tapped.slot);
  second->SetParent(selected.slot);
  BlockInput();
  StartStep(WaitForSwap(first, second));
}

Routine SumSwap::GlideHome(Ref<Node> first, Ref<Node> second) {
  // Runs beside the glide awaited below. Both take swapTime, so waiting for the second covers the
  // first.
  StartStep(GlideLocal(first, Vec3(0), swapTime));
  co_await GlideLocal(second, Vec3(0), swapTime);
}

void SumSwap::CheckAllNumbers() {
  for (Neighbor& pair : neighbors) {
    const bool correct = NumberIn(pair.slot1) + NumberIn(pair.slot2) == pair.correctNumber;
    // Events fire only when the state of a pair changes. As correct starts out false, a pair that
    // is right at the first check fires onCorrectNumber, and a wrong one stays silent.
    if (std::exchange(pair.correct, correct) != correct) Fire(correct ? pair.onCorrectNumber : pair.onWrongNumber);
  }
  if (!neighbors.All(&Neighbor::correct)) {
    canSwap = true;
  } else if (!std::exchange(finished, true)) {
    ReportWin();
    Fire(onFinish);
  }
}

int SumSwap::NumberIn(Ref<Node> slot) const {
  const SlotNum* found = numbers.Find([&](const SlotNum& entry) { return entry.item->Parent() == slot; });
  // A slot whose item has no entry in numbers counts as 0: with a 4 in the other slot, the pair
  // adds up to 4.
  return found ? found->number : 0;
}

REGISTER(MgSwap) {
  type.Base<SumSwap>();
  FIELDS(onSwap);
}

void MgSwap::Pressed(Vec3 position, const Hit& hit) {
  Puzzle::Pressed(position, hit);
  PressSlot(hit);
}

bool MgSwap::IsNeighbor(Ref<Node> selectedSlot, Ref<Node> tappedSlot) {
  if (neighbors.Any([&](const Neighbor& pair) { return pair.Joins(selectedSlot, tappedSlot); })) return true;
  StepAfter(kMgSwapPauseSeconds, [this] { HideHighlights(); });
  return false;
}

Routine MgSwap::WaitForSwap(Ref<Node> first, Ref<Node> second) {
  co_await Seconds(kMgSwapPauseSeconds);
  HideHighlights();
  // The block from OnClick is lifted while onSwap fires and set again for the glide. canSwap is
  // still false, so OnClick refuses a tap in between.
  UnblockInput();
  onSwap.InvokeEvents();
  BlockInput();
  co_await GlideHome(first, second);
  UnblockInput();
  Fire(onPathFinish);
  CheckAllNumbers();
}

void MgSwap::HideHighlights() {
  for (const Slots& entry : slots) Highlight(entry.Item(), false);
}

REGISTER(KxMathematicsSlots) { type.Base<SumSwap>(); }

void KxMathematicsSlots::Pressed(Vec3 position, const Hit& hit) {
  Puzzle::Pressed(position, hit);
  // A check that finds no changed pair fires no pair events, so repeated presses do not repeat
  // them.
  CheckAllNumbers();
  PressSlot(hit);
}

// The search also puts out the highlights of the pairs that it passes over.
bool KxMathematicsSlots::IsNeighbor(Ref<Node> selectedSlot, Ref<Node> tappedSlot) {
  for (const Neighbor& pair : neighbors) {
    if (pair.Joins(selectedSlot, tappedSlot)) return true;
    Highlight(pair.slot1->Child(0), false);
    Highlight(pair.slot2->Child(0), false);
  }
  return false;
}

// When one slot is tapped twice, the search in IsNeighbor has not run, and this puts out its
// highlight.
void KxMathematicsSlots::SelectionDropped(const Slots& tapped) { Highlight(tapped.Item(), false); }

Routine KxMathematicsSlots::WaitForSwap(Ref<Node> first, Ref<Node> second) {
  co_await Seconds(kMathematicsPauseSeconds);
  Highlight(first, false);
  Highlight(second, false);
  co_await GlideHome(first, second);
  // Here the sums are checked before onPathFinish fires; in MgSwap it is the other way round.
  CheckAllNumbers();
  UnblockInput();
  Fire(onPathFinish);
}

}  // namespace minigames
