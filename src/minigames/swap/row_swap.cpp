/*
 * Lets one ball of a row be dragged onto another so that the two trade slots, and reports a win
 * when all are in their correct slots. Pressed picks a ball, Holding carries it and Released drops
 * it. ExchangeHeldWith changes parents and slots at once, while MoveBallCo glides the displaced
 * ball over and leaves its duration behind as the wait before Wincheck. If a KxSwapVA instance
 * exists, it is told of exchanges and of a skip, and repeats them later through a chain of
 * routines.
 */
#include "minigames/swap/row_swap.h"

#include "minigames/core/closing_in.h"
#include "platform/graphics/sprite_renderer.h"

namespace minigames {
namespace {

constexpr int kRestingOrder = 74, kLiftedOrder = 80;
constexpr int kDroppedThreadOrder = 126, kDisplacedThreadOrder = 130;
constexpr float kGlideUnitsPerSecond = 7, kAnchorUnitsPerSecond = 3.3f;
constexpr float kRowSkipSeconds = 2, kAnchorSkipSeconds = 1.7f;

float WayAcross(const Node& a, const Node& b) { return std::abs(a.Position().x - b.Position().x); }

void ExchangeParents(Node& a, Node& b) {
  const Ref<Node> parentOfA = a.Parent();
  a.SetParent(b.Parent());
  b.SetParent(parentOfA);
}

}  // namespace

REGISTER(RowSwap::SwapElements) {
  FIELDS(ball, currentSlot, correctSlot);
  type.Field<&SwapElements::ball>("thread");
}

REGISTER(RowSwap) {
  type.Base<Puzzle>();
  FIELDS(elements, startHolding, switchEvent);
  type.Require("every element needs a sprite, and must be a child of its currentSlot", [](const RowSwap& self) {
    return self.elements.All([](const SwapElements& entry) {
      return entry.ball && entry.ball->Get<SpriteRenderer>() && entry.ball->Parent() == entry.currentSlot;
    });
  });
  // Pressed and Released look up the ball under a hit by its name, so two equal names could pick
  // the wrong element.
  type.Require("elements need distinct names",
               [](const RowSwap& self) { return HaveDistinctNames(self.elements, &SwapElements::ball); });
  type.Require("each slot must be the currentSlot of one element and the correctSlot of one",
               [](const RowSwap& self) { return self.SlotsMatchUp(); });
}

// Counts, for the current slot of each element, how many elements stand there and how many want to
// end there. One of each makes the correct slots a rearrangement of the current ones, so exchanges
// alone can solve the row.
bool RowSwap::SlotsMatchUp() const {
  return elements.All([&](const SwapElements& entry) {
    const auto uses = [&](Ref<Node> SwapElements::* role) {
      return elements.CountIf([&](const SwapElements& other) { return other.*role == entry.currentSlot; });
    };
    return uses(&SwapElements::currentSlot) == 1 && uses(&SwapElements::correctSlot) == 1;
  });
}

void RowSwap::Pressed(Vec3 position, const Hit& hit) {
  Puzzle::Pressed(position, hit);
  const int index = IndexOfHitByName(elements, hit, &SwapElements::ball);
  if (!canPlay || index < 0) return;

  if (!manner.announcesEveryHold) startHolding.InvokeEvents();
  SetOrder(index, kLiftedOrder);
  holdingBallIndex = index;
  canHolding = true;
}

void RowSwap::Holding(Vec3 position) {
  if (!canPlay || !canHolding) return;
  if (manner.announcesEveryHold) startHolding.InvokeEvents();
  elements[holdingBallIndex].ball->SetPosition({WorldPoint(position), 0});
}

// The ball that was picked last counts as held, even when this touch began somewhere else.
void RowSwap::Released(Vec3 /*position*/, bool /*isClick*/, const Hit& hit) {
  // With no elements, even the initial holdingBallIndex of 0 would be out of range.
  if (!canPlay || elements.empty()) return;
  canHolding = false;
  SetOrder(holdingBallIndex, manner.droppedOrder);
  if (const int index = IndexOfHitByName(elements, hit, &SwapElements::ball); index >= 0) ExchangeHeldWith(index);

  const SwapElements& held = elements[holdingBallIndex];
  // After an exchange currentSlot is already the new slot, so the ball snaps there. Without one it
  // returns to where it was picked up.
  held.ball->SetPosition(held.currentSlot->Position());
  StepAfter(timeFowWinCheckWait, [this] { Wincheck(); });
}

void RowSwap::MiniGameSkipped(const std::string& /*miniGameId*/) {
  canPlay = false;  // first, so that a finger which the skip's block releases exchanges nothing
  StartStep(SkipMove());
  if (KxSwapVA::instance) KxSwapVA::instance->SkipMg();
  if (IsMiniGameActive()) FinishCurrentMiniGame();
}

// If index is the held ball itself, both references name one element: the glide has no length and
// the slots stay as they are, though switchEvent still fires.
void RowSwap::ExchangeHeldWith(int index) {
  SwapElements &held = elements[holdingBallIndex], &displaced = elements[index];
  SetOrder(index, manner.displacedOrder);
  // The slots are passed before the swap below, so the glide runs from the displaced ball's old
  // slot to the held ball's old one.
  StartStep(MoveBallCo(index, displaced.currentSlot, held.currentSlot));
  ExchangeParents(*held.ball, *displaced.ball);
  std::swap(held.currentSlot, displaced.currentSlot);

  // After the swap, currentSlot is where the displaced ball is heading. With 3.3 units to go the
  // anchor waits 1 second, longer than the glide, which covers them in about 0.47.
  const float delay = WayAcross(*displaced.ball, *displaced.currentSlot) / kAnchorUnitsPerSecond;
  if (KxSwapVA::instance) KxSwapVA::instance->MoveBalls(index, holdingBallIndex, delay);
}

Routine RowSwap::MoveBallCo(int index, Ref<Node> from, Ref<Node> to) {
  switchEvent.InvokeEvents();
  BlockInput();
  const Ref<Node> ball = elements[index].ball;
  // Slots 3.5 units apart in x give half a second. Released uses the stored value to hold back its
  // win check.
  const float duration = timeFowWinCheckWait = WayAcross(*from, *to) / kGlideUnitsPerSecond;
  // Slots with the same x give a duration of 0. The loop, which divides by it, is then skipped and
  // the ball is placed directly.
  if (duration <= 0) ball->SetPosition(to->Position());
  for (float elapsed = 0; elapsed < duration;) {
    elapsed += kDeltaTime;
    ball->SetPosition(Lerp(from->Position(), to->Position(), elapsed / duration));
    co_await EndOfFrame();
  }
  SetOrder(index, kRestingOrder);
  UnblockInput();
}

void RowSwap::Wincheck() {
  if (elements.Any([](const SwapElements& entry) { return entry.currentSlot != entry.correctSlot; })) return;
  canPlay = false;
  ReportWin();
}

// Only the balls are sent to their correct slots; currentSlot is not updated here.
Routine RowSwap::SkipMove() {
  List<Approach> approaches;
  for (const SwapElements& entry : elements) approaches.push_back({entry.ball, entry.correctSlot});
  if (manner.skipBlocksInput) BlockInput();
  co_await CloseIn(approaches, kRowSkipSeconds);
  if (manner.skipBlocksInput) UnblockInput();
}

void RowSwap::SetOrder(int index, int order) { elements[index].ball->Get<SpriteRenderer>()->sortingOrder = order; }

REGISTER(KxSwap) { type.Base<RowSwap>(); }

// The dropped ball is back at the resting order at once, and the displaced one has the lifted
// order until its glide ends.
KxSwap::KxSwap()
    : RowSwap({.announcesEveryHold = false,
               .droppedOrder = kRestingOrder,
               .displacedOrder = kLiftedOrder,
               .skipBlocksInput = false}) {}

REGISTER(KxSpawThreads) { type.Base<RowSwap>(); }

// A dropped thread keeps its raised order after it lands. It returns to the resting one when it is
// displaced later and that glide ends.
KxSpawThreads::KxSpawThreads()
    : RowSwap({.announcesEveryHold = true,
               .droppedOrder = kDroppedThreadOrder,
               .displacedOrder = kDisplacedThreadOrder,
               .skipBlocksInput = true}) {}

REGISTER(KxSwapVA::SwapElements) { FIELDS(ball, correctPosition); }

REGISTER(KxSwapVA) {
  FIELDS(elements);
  OPERATIONS(MoveBalls, SkipMg);
}

void KxSwapVA::MoveBalls(int first, int second, float time) {
  if (!elements.HasIndex(first) || !elements.HasIndex(second)) return;
  // The new routine receives the previous handle before its own replaces it, which links the
  // changes into a chain.
  lastChange = StartRoutine(WaitForMove(first, second, time, lastChange));
}

void KxSwapVA::SkipMg() { lastChange = StartRoutine(WaitForSkip(lastChange)); }

Routine KxSwapVA::WaitForMove(int first, int second, float time, RoutineHandle earlier) {
  co_await Seconds(time);
  // The delay runs first and the wait for the earlier change second, so delays overlap instead of
  // adding up. If a move with 1 second is followed at once by one with 0.2, the second still
  // happens after the first.
  co_await earlier;
  Node &a = *elements[first].ball, &b = *elements[second].ball;
  ExchangeParents(a, b);
  const Vec3 placeOfA = a.Position();
  a.SetPosition(b.Position());
  b.SetPosition(placeOfA);
}

Routine KxSwapVA::WaitForSkip(RoutineHandle earlier) {
  co_await Seconds(kAnchorSkipSeconds);
  // Exchanges asked for before the skip are finished by now, so none of them can disturb the
  // solution afterwards.
  co_await earlier;
  for (const SwapElements& entry : elements) entry.ball->SetPosition(entry.correctPosition->Position());
}

}  // namespace minigames
