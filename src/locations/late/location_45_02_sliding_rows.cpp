/*
 * Lets the player drag a whole row sideways or a single token across to the other row, then
 * settles it on a stop. Take chooses what is held, Holding moves it with the pointer, and Released
 * starts SettleRow or SettleToken. Both routines end in WinCheck, which compares the tokens with
 * winPairs column by column. A slot's slotId is its current column, so it changes when its row
 * settles on another stop.
 */
#include "locations/late/location_45_02_sliding_rows.h"

namespace locations {
namespace {

/// Puts a node between two others, level with `point` on one axis as far as it can.
void Follow(Node& moved, const Node& from, const Node& to, Vec2 point, int axis) {
  // With ends at x = 0 and x = 4, a point at x = 1 gives 0.25, so the other coordinates also go a
  // quarter of the way and the node stays on the line between the ends.
  moved.SetPosition(
      Lerp(from.Position(), to.Position(), InverseLerp(from.Position()[axis], to.Position()[axis], point[axis])));
}

}  // namespace

REGISTER(Location_45_02_SlideTokens::SlotsHolder) {
  FIELDS(holder, side, left, center, right, canGoLeft, canGoRight);
  // Without a side stop, Holding would get the centre as both ends and have no line to slide
  // along.
  type.Require("a row needs a side stop",
               [](const SlotsHolder& row) { return (row.canGoLeft && row.left) || (row.canGoRight && row.right); });
}

REGISTER(Location_45_02_SlideTokens::Slots) { FIELDS(slot, slotId, slotHolder, token); }

REGISTER(Location_45_02_SlideTokens::WinPair) { FIELDS(id, tokenName, highlight); }

REGISTER(Location_45_02_SlideTokens) {
  type.Base<GatedPuzzle>();
  FIELDS(slotsHolder, slots, tokensHolderMovementSpeed, tokensMovementSpeed, winPairs);
  type.Require("both speeds must be above zero",
               [](const auto& self) { return self.tokensHolderMovementSpeed > 0 && self.tokensMovementSpeed > 0; });
}

void Location_45_02_SlideTokens::Take(Vec3 position, const Hit& hit) {
  selectedSlotHolder = slotsHolder.Find([&](const SlotsHolder& row) { return IsHit(hit, row.holder); });
  selectedSlot = slots.Find([&](const Slots& slot) { return IsHit(hit, slot.token); });
  if (hit) grabOffset = Vec2(hit.node->Position()) - WorldPoint(position);
  if (!selectedSlot) return;

  endingSlot = slots.Find([&](const Slots& slot) {
    return slot.slotId == selectedSlot->slotId && slot.slotHolder != selectedSlot->slotHolder;
  });
  // Dropping the selection here means that a selected slot comes with an empty endingSlot, which
  // Holding and Released use without a check.
  if (!endingSlot || endingSlot->token) selectedSlot = nullptr;
}

void Location_45_02_SlideTokens::Holding(Vec3 position) {
  if (!IsReady()) return;
  const Vec2 point = WorldPoint(position) + grabOffset;
  if (const SlotsHolder* row = selectedSlotHolder) {
    Follow(*row->holder, row->canGoLeft ? *row->left : *row->center, row->canGoRight ? *row->right : *row->center,
           point, 0);
  } else if (selectedSlot) {
    Follow(*selectedSlot->token, *selectedSlot->slot, *endingSlot->slot, point, 1);
  }
}

void Location_45_02_SlideTokens::Released(Vec3 /*position*/, bool /*isClick*/, const Hit& /*hit*/) {
  if (!IsReady()) return;
  if (selectedSlotHolder) {
    StartStep(SettleRow(std::exchange(selectedSlotHolder, nullptr)));
  } else if (selectedSlot) {
    StartStep(SettleToken(std::exchange(selectedSlot, nullptr), endingSlot));
  }
}

Routine Location_45_02_SlideTokens::SettleRow(SlotsHolder* row) {
  BeginMove();
  const auto beatsCenter = [&](Ref<Node> side) {
    return Distance(row->holder->Position(), side->Position()) <
           Distance(row->holder->Position(), row->center->Position());
  };
  // A side wins only if it is strictly nearer than the centre, so a tie goes to the centre.
  const int stop = row->canGoLeft && beatsCenter(row->left) ? -1 : row->canGoRight && beatsCenter(row->right) ? 1 : 0;
  // Counted in columns from the last stop: from -1 to 1 the shift is 2, and a slot in column 3
  // ends in column 5.
  const int shift = stop - std::exchange(row->stop, stop);
  const Ref<Node> target = stop < 0 ? row->left : stop > 0 ? row->right : row->center;
  co_await MoveAtSpeed(row->holder, target->Position(), tokensHolderMovementSpeed);
  for (Slots& slot : slots) {
    if (slot.slotHolder == row->side) slot.slotId += shift;
  }
  WinCheck();
}

Routine Location_45_02_SlideTokens::SettleToken(Slots* from, Slots* across) {
  BeginMove();
  // Emptying the slot first lets one assignment below serve both outcomes, as the token may come
  // straight back.
  const Ref<Node> token = std::exchange(from->token, nullptr);
  const bool crosses =
      Distance(token->Position(), across->slot->Position()) < Distance(token->Position(), from->slot->Position());
  Slots& target = crosses ? *across : *from;
  target.token = token;
  token->SetParent(target.slot);
  co_await MoveAtSpeed(token, target.slot->Position(), tokensMovementSpeed);
  WinCheck();
}

void Location_45_02_SlideTokens::WinCheck() {
  bool solved = true;
  for (const WinPair& pair : winPairs) {
    // An empty slot in a marked column fails it. The loop goes on after a failure because each
    // highlight needs its own state.
    const bool holds = slots.All([&](const Slots& slot) {
      return slot.slotId != pair.id || (slot.token && slot.token->name == pair.tokenName->name);
    });
    pair.highlight->SetActive(holds);
    solved &= holds;
  }
  EndMove(solved);
}

}  // namespace locations
