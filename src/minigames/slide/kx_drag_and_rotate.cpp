/*
 * Moves tokens between slots in two ways: by leading a held token onto a free slot close by, and
 * by turning a section that carries the tokens of four ring slots one slot on. Pressing picks the
 * token or starts the turn, holding moves the token, and releasing lets go. A token's
 * currentParent records where it lies, and ReParent keeps it in step with the node tree. Only
 * during a turn do the two differ, until the hand-over.
 */
#include "minigames/slide/kx_drag_and_rotate.h"

#include "platform/physics/collider.h"

namespace minigames {
namespace {

constexpr int kRingSlots = 4;
constexpr float kTurnDegrees = -90;
constexpr float kDragTurnSeconds = 1;
// Later than the end of the 1 s turn and earlier than the return of input at 1 + 0.3 = 1.3 s, so
// tokens change parent while the section rests and before the player can act.
constexpr float kHandOverSeconds = 1.2f;
constexpr float kRestSeconds = 0.3f;
constexpr float kSettleSeconds = 0.2f;
constexpr float kAdjacentWithin = 1;
constexpr float kTokenDepth = -1;

}  // namespace

REGISTER(Kx_Drag_And_Rotate::Slots) {
  FIELDS(slot);
  type.Shorthand("slot");
  type.Require("a slot needs a box collider",
               [](const Slots& self) { return self.slot && self.slot->Get<BoxCollider>(); });
}

REGISTER(Kx_Drag_And_Rotate::Tokens) {
  FIELDS(token, currentParent, finialPosition);
  type.Require("a token must be a child of its currentParent",
               [](const Tokens& self) { return self.token && self.token->Parent() == self.currentParent; });
}

REGISTER(Kx_Drag_And_Rotate) {
  type.Base<SlotTokens>();
  FIELDS(slots, tokens, rotateSection, onStartDrag);
  type.Require("the ring needs four slots and a section to turn",
               [](const auto& self) { return self.slots.Count() >= kRingSlots && self.rotateSection; });
  // Holding measures between local positions, which can be compared only under one parent.
  type.Require("the slots need one parent", [](const Kx_Drag_And_Rotate& self) {
    return self.slots.All([&](const Slots& entry) { return entry.slot->Parent() == self.slots[0].slot->Parent(); });
  });
}

void Kx_Drag_And_Rotate::Pressed(Vec3 position, const Hit& hit) {
  Puzzle::Pressed(position, hit);
  if (!canPlay) return;
  for (int i = 0; i < tokens.Count(); ++i) {
    if (!IsHitByName(hit, tokens[i].token)) continue;
    onStartDrag.InvokeEvents();
    holdingTokenIndex = i;
    canHolding = true;
  }
  if (IsHitByName(hit, rotateSection)) {
    onRotate.InvokeEvents();
    RotateElements();
  }
}

void Kx_Drag_And_Rotate::Holding(Vec3 position) {
  if (!canPlay || !canHolding) return;
  const Hit hit = HitAt(position);
  if (IndexOfHit(slots, hit, &Slots::slot) < 0 || !hit.node->Get<BoxCollider>()->IsEnabled() || IsOccupied(*hit.node))
    return;

  // One drag can cross several slots, since currentParent moves along and the next distance is
  // measured from there.
  const Vec3 from = tokens[holdingTokenIndex].currentParent->LocalPosition();
  if (Distance(from, hit.node->LocalPosition()) < kAdjacentWithin) ReParent(holdingTokenIndex, hit.node);
  for (const Tokens& entry : tokens)
    StartStep(GlideLocal(entry.token, Vec3(0, 0, kTokenDepth), kSettleSeconds), "Settle");
  WinCheck(tokens);
}

void Kx_Drag_And_Rotate::Released(Vec3 /*position*/, bool /*isClick*/, const Hit& /*hit*/) {
  if (canPlay) canHolding = false;
}

void Kx_Drag_And_Rotate::RotateElements() {
  BlockInput();
  // A glide that went on under the section would drag its token to the hub.
  if (IsRoutineRunning("Settle")) {
    StopRoutines("Settle");
    for (const Tokens& entry : tokens) entry.token->SetLocalPosition(Vec3(0, 0, kTokenDepth));
  }

  const int first = slots.Count() - kRingSlots;
  for (int i = 0; i < kRingSlots; ++i) {
    // currentParent still names the old slot until the hand-over, so moving a token under the
    // section here can't upset the search for the next rider.
    const int rider =
        tokens.FindIndex([&](const Tokens& entry) { return entry.currentParent == slots[first + i].slot; });
    if (rider < 0) continue;
    tokens[rider].token->SetParent(rotateSection);
    // With seven slots the ring is 3 to 6: the token of slot 4 goes to 5, and that of slot 6 wraps
    // round to 3.
    const Ref<Node> next = slots[first + (i + 1) % kRingSlots].slot;
    StepAfter(kHandOverSeconds, [this, rider, next] { ReParent(rider, next); });
  }
  StartStep(RotateCorutine());
}

Routine Kx_Drag_And_Rotate::RotateCorutine() {
  co_await TurnLocal(rotateSection, rotateSection->LocalRotation() * Rotation::Z(kTurnDegrees), kDragTurnSeconds);
  co_await Seconds(kRestSeconds);
  UnblockInput();
}

void Kx_Drag_And_Rotate::ReParent(int index, Ref<Node> slot) {
  tokens[index].currentParent = slot;
  tokens[index].token->SetParent(slot);
}

}  // namespace minigames
