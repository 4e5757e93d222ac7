/*
 * Pushes a swiped token from slot to slot until the way is barred, and wins when every token is on
 * its own slot. Pressed remembers the token and the starting point, and Released turns the swipe
 * into a direction and a goal. MoveTokenCo then slides the token, updates its parent, copies the
 * move to the room and tests for the win. `occupied` decides how far a token can go, while
 * `currentParent` gives its start and decides the win, so a move or a reset must change both.
 */
#include "minigames/swap/kx_last_slot_mg.h"

#include "minigames/core/closing_in.h"

namespace minigames {
namespace {

constexpr float kLastSlotMoveSeconds = 1;
constexpr float kResetSeconds = 0.3f;
constexpr float kLeastPush = 0.2f;  // a shorter move is not announced

void PutOn(Node& token, Ref<Node> slot) {
  token.SetParent(slot);
  token.SetPosition(slot->Position());
}

}  // namespace

REGISTER(KxLastSlotMG::SlotContainer) {
  FIELDS(slot, neighborLeft, neighborRight, neighborUp, neighborDown, startSlot, occupied);
}

REGISTER(KxLastSlotMG::CorrectTokenParent) { FIELDS(token, startPosition, correctTokenParent, currentParent); }

REGISTER(KxLastSlotMG) {
  type.Base<Puzzle>();
  FIELDS(tokens, slots, resetButton, resetGlow, onPushToken, onFinish);
  type.Require("tokens and slots need distinct names", [](const KxLastSlotMG& self) {
    return HaveDistinctNames(self.tokens, &CorrectTokenParent::token) &&
           HaveDistinctNames(self.slots, &SlotContainer::slot);
  });
  type.Require("tokens must start and end on slots, and just their first slots be startSlot and occupied",
               [](const KxLastSlotMG& self) { return self.StartsInOrder(); });
  // LastFreeSlot follows a direction until something stops it, and would never return from a
  // circle of free slots.
  type.Require("neighbours must be slots, and no direction may lead in a circle",
               [](const KxLastSlotMG& self) { return self.EveryWayEnds(); });
}

void KxLastSlotMG::Pressed(Vec3 position, const Hit& hit) {
  Puzzle::Pressed(position, hit);
  if (!canPlay) return;

  if (const int index = IndexOfHitByName(tokens, hit, &CorrectTokenParent::token); index >= 0) {
    pressedToken = index;
    mouseStartPos = position;
  }
  if (!IsHitByName(hit, resetButton)) return;
  ResetPositions();
  if (!resetGlow) return;
  resetGlow->SetActive(true);
  StepAfter(kResetSeconds, [this] { resetGlow->SetActive(false); });
}

void KxLastSlotMG::Released(Vec3 position, bool /*isClick*/, const Hit& /*hit*/) {
  if (!canPlay || pressedToken < 0) return;
  const int token = std::exchange(pressedToken, -1);
  const int from = GetSlotID(tokens[token].currentParent);
  const int to = LastFreeSlot(from, DirectionOf(position - mouseStartPos));
  // Cleared before the other is set: a token with no room has the same slot in `from` and `to`,
  // and must leave it occupied.
  slots[from].occupied = false;
  slots[to].occupied = true;
  StartStep(MoveTokenCo(token, to));
}

void KxLastSlotMG::MiniGameSkipped(const std::string& /*miniGameId*/) {
  StartStep(SkipMove());
  if (IsMiniGameActive()) FinishCurrentMiniGame();
}

// No swipe is too short: a tap goes down.
auto KxLastSlotMG::DirectionOf(Vec2 swipe) -> Direction {
  // The longer part decides, and a tie is vertical: (3, -2) goes right and (2, 2) up.
  if (std::abs(swipe.x) > std::abs(swipe.y)) {
    return swipe.x > 0 ? &SlotContainer::neighborRight : &SlotContainer::neighborLeft;
  }
  return swipe.y > 0 ? &SlotContainer::neighborUp : &SlotContainer::neighborDown;
}

int KxLastSlotMG::LastFreeSlot(int from, Direction direction) const {
  // In a row of slots 0 to 3 with 3 occupied, a push right from 0 ends on 2. If the next slot is
  // taken or there is none, the token stays on `from`.
  const int next = GetSlotID(slots[from].*direction);
  return next < 0 || slots[next].occupied ? from : LastFreeSlot(next, direction);
}

Routine KxLastSlotMG::MoveTokenCo(int tokenIndex, int slotIndex) {
  const Ref<Node> token = tokens[tokenIndex].token, slot = slots[slotIndex].slot;
  BlockInput();
  // A token that cannot move has its own slot as its goal, so its slide starts without the event.
  if (Distance(token->Position(), slot->Position()) > kLeastPush) onPushToken.InvokeEvents();
  const List<Approach> slide = {{token, slot}};
  co_await CloseIn(slide, kLastSlotMoveSeconds);
  UnblockInput();

  tokens[tokenIndex].currentParent = slot;
  token->SetParent(slot);
  // Only indices are passed on, so the room's lists must be in the puzzle's order.
  if (KxLastSlotMG_VA::instance) KxLastSlotMG_VA::instance->MoveToken(tokenIndex, slotIndex);
  WinCheck();
}

void KxLastSlotMG::WinCheck() {
  if (tokens.Any([](const auto& entry) { return entry.currentParent != entry.correctTokenParent; })) return;
  canPlay = false;
  onFinish.InvokeEvents();
  ReportWin();
}

void KxLastSlotMG::ResetPositions() {
  for (CorrectTokenParent& entry : tokens) {
    entry.token->SetActive(false);
    PutOn(*entry.token, entry.startPosition);
    entry.currentParent = entry.startPosition;
  }
  if (KxLastSlotMG_VA::instance) KxLastSlotMG_VA::instance->ResetVA();
  // StartsInOrder has made sure that `startSlot` marks just the slots on which the tokens were put
  // back above.
  for (SlotContainer& entry : slots) entry.occupied = entry.startSlot;

  BlockInput();
  // Tokens stay hidden and input blocked for this time, so that no swipe begins before they are
  // back.
  StepAfter(kResetSeconds, [this] {
    for (const CorrectTokenParent& entry : tokens) entry.token->SetActive(true);
    UnblockInput();
  });
}

// Moves all the nodes together, but leaves `currentParent` and `occupied` as they were and does
// not test for a win.
Routine KxLastSlotMG::SkipMove() {
  List<Approach> approaches;
  for (const CorrectTokenParent& entry : tokens) approaches.push_back({entry.token, entry.correctTokenParent});
  BlockInput();
  co_await CloseIn(approaches, kLastSlotMoveSeconds);
  UnblockInput();
}

int KxLastSlotMG::GetSlotID(Ref<Node> slot) const {
  return slots.FindIndex([&](const SlotContainer& entry) { return entry.slot == slot; });
}

bool KxLastSlotMG::StartsInOrder() const {
  const auto isOnSlots = [&](const CorrectTokenParent& entry) {
    return entry.currentParent == entry.startPosition && GetSlotID(entry.startPosition) >= 0 &&
           GetSlotID(entry.correctTokenParent) >= 0;
  };
  const auto isMarkedRight = [&](const SlotContainer& entry) {
    // Checked both ways: a slot where a token starts must have both flags, and any other slot
    // neither.
    const bool taken = tokens.Any([&](const CorrectTokenParent& token) { return token.startPosition == entry.slot; });
    return entry.startSlot == taken && entry.occupied == taken;
  };
  return tokens.All(isOnSlots) && slots.All(isMarkedRight);
}

bool KxLastSlotMG::EveryWayEnds() const {
  for (const Direction direction : {&SlotContainer::neighborLeft, &SlotContainer::neighborRight,
                                    &SlotContainer::neighborUp, &SlotContainer::neighborDown}) {
    for (int start = 0; start < slots.Count(); ++start) {
      // Among 3 slots a way that ends has at most 2 steps, so a walk still going on its fourth is
      // in a circle. A neighbour outside `slots` fails at once, before its index is used.
      for (int at = start, steps = 0; slots[at].*direction; ++steps) {
        at = GetSlotID(slots[at].*direction);
        if (at < 0 || steps >= slots.Count()) return false;
      }
    }
  }
  return true;
}

REGISTER(KxLastSlotMG_VA::CorrectTokenParent) { FIELDS(token, startPosition); }

REGISTER(KxLastSlotMG_VA::SlotContainer) { FIELDS(slot); }

REGISTER(KxLastSlotMG_VA) {
  FIELDS(tokens, slots);
  OPERATIONS(MoveToken, ResetVA);
}

void KxLastSlotMG_VA::MoveToken(int tokenIndex, int slotIndex) {
  // Indices beyond the room's lists are skipped, so it may show fewer tokens or slots than the
  // puzzle has.
  if (tokens.HasIndex(tokenIndex) && slots.HasIndex(slotIndex)) PutOn(*tokens[tokenIndex].token, slots[slotIndex].slot);
}

void KxLastSlotMG_VA::ResetVA() {
  for (const CorrectTokenParent& entry : tokens) PutOn(*entry.token, entry.startPosition);
}

}  // namespace minigames
