/*
 * Moves tokens between slots in one or two steps, over a graph that Start builds from distances.
 * Take first ends the current selection, then either selects the tapped token or sends the one
 * selected before to the tapped empty slot. Travel updates the slots before it animates, and
 * checks for the win when the token has arrived. The neighbour lists point into slots, so that
 * list must not grow or shrink after Start.
 */
#include "locations/late/location_47_02_token_swap.h"

#include "platform/graphics/sprite_renderer.h"

namespace locations {

REGISTER(Location_47_02_TokenSwap::Slot) { FIELDS(slot, correctToken); }

REGISTER(Location_47_02_TokenSwap) {
  type.Base<GatedPuzzle>();
  FIELDS(highlightPref, neighborDistance, slots, moveTime, onSelect, onDeselect, onMove);
}

void Location_47_02_TokenSwap::Start() {
  for (Slot& each : slots) {
    if (each.slot->ChildCount() > 0) each.token = each.slot->Child(0);
    // Keeps the highest order among the tokens, so that Travel can draw a moving one above the
    // rest at one more.
    if (each.token)
      defaultSortingOrder = std::max(defaultSortingOrder, each.token->Get<SpriteRenderer>()->sortingOrder);
    for (Slot& other : slots) {
      const float distance = Distance(Vec2(each.slot->LocalPosition()), other.slot->LocalPosition());
      if (&other != &each && distance <= neighborDistance) each.neighbor.push_back(&other);
    }
  }
}

void Location_47_02_TokenSwap::Take(Vec3 /*position*/, const Hit& hit) {
  if (!hit) return;
  Slot* tapped = slots.Find([&](const Slot& each) { return IsHit(hit, each.slot); });
  // The old selection ends whatever was tapped, so a second tap on the same token only deselects
  // it.
  Slot* from = Deselect();
  if (!tapped || tapped == from) return;
  if (tapped->token) return Select(*tapped);
  if (!from) return;

  // The slot between may be occupied, as only the destination has to be empty. Nothing is found
  // for a slot three steps away.
  Slot** waypoint =
      from->neighbor.Find([&](const Slot* next) { return next == tapped || next->neighbor.Contains(tapped); });
  if (waypoint) StartStep(Travel(from, *waypoint, tapped));
}

void Location_47_02_TokenSwap::Select(Slot& slot) {
  startingSlot = &slot;
  onSelect.InvokeEvents();
  highlight = Clone(*highlightPref, node());
  highlight->SetPosition(slot.slot->Position());
  highlight->SetAngle(0);
  highlight->SetActive(true);
}

auto Location_47_02_TokenSwap::Deselect() -> Slot* {
  if (highlight) onDeselect.InvokeEvents();
  Destroy(std::exchange(highlight, nullptr));
  return std::exchange(startingSlot, nullptr);
}

Routine Location_47_02_TokenSwap::Travel(Slot* from, Slot* waypoint, Slot* destination) {
  BeginMove();
  const Ref<Node> token = destination->token = std::exchange(from->token, nullptr);
  token->Get<SpriteRenderer>()->sortingOrder = defaultSortingOrder + 1;
  token->SetParent(destination->slot);
  onMove.InvokeEvents();
  if (waypoint != destination) co_await MoveIn(token, waypoint->slot->Position(), moveTime);
  co_await MoveIn(token, destination->slot->Position(), moveTime);
  token->Get<SpriteRenderer>()->sortingOrder = defaultSortingOrder;
  EndMove(slots.All(&Slot::IsTokenCorrect));
}

void Location_47_02_TokenSwap::ShowSolution() {
  for (Slot& wrong : slots) {
    if (!wrong.correctToken || wrong.IsTokenCorrect()) continue;
    // Only wrong slots give up a token, so each swap settles one slot and spoils none. Slots that
    // want A, B and nothing, and hold B, nothing and A, come to hold A, nothing and B, and then A,
    // B and nothing.
    Slot* partner = slots.Find([&](const Slot& other) {
      return !other.IsTokenCorrect() && other.token && other.token->name == wrong.correctToken->name;
    });
    if (!partner) continue;
    std::swap(wrong.token, partner->token);
    for (const Slot* changed : {&wrong, partner}) {
      if (!changed->token) continue;
      changed->token->SetParent(changed->slot);
      changed->token->SetLocalPosition(Vec3(0));
    }
  }
}

}  // namespace locations
