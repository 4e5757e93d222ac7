/*
 * Moves tokens between linked slots and reports a win once the slots hold what they should. A
 * press finds the tapped slot, ClickToken picks the first linked slot that is empty, and MoveToken
 * hands the token over in the bookkeeping at once, while the link's path carries it on screen. The
 * end event of that path leads to PathEnded, which lifts the input block and compares the slots.
 */
#include "minigames/swap/kx_token_swap.h"

#include "minigames/core/finish_if_active.h"

namespace minigames {
namespace {

// MoveToken compares with ==, which works because a float holds -1 exactly.
constexpr float kUntilPathEnds = -1;
constexpr float kColliderDelaySeconds = 0.06f;

}  // namespace

REGISTER(KxTokenSwap::TokenNeighbour) { FIELDS(neighbour, pathToNeighbour); }

REGISTER(KxTokenSwap::TokenSlot) { FIELDS(slot, startingToken, finalToken, neighbours); }

REGISTER(KxTokenSwap) {
  type.Base<Puzzle>();
  FIELDS(inputBlockDuration, tokens, finishEvent);
  OPERATIONS(FinishMinigame);
  type.Require("every slot needs a collider", [](const KxTokenSwap& self) {
    return self.tokens.All([](const TokenSlot& entry) { return entry.slot && entry.slot->Get<Collider>(); });
  });
  // ClickToken indexes with SlotIndex unchecked, so a neighbour that is no slot must be refused
  // here. MoveToken sets the target of a path, so two links cannot share one: A to B and B to A
  // need two components.
  type.Require("every neighbour must be a slot, with a path of its own that runs once", [](const KxTokenSwap& self) {
    std::set<const Component*> paths;
    return self.AllLinks().All([&](const TokenNeighbour& link) {
      const auto path = link.pathToNeighbour;
      return self.SlotIndex(link.neighbour) >= 0 && path && paths.insert(path.Get()).second &&
             path->loopMode == BezierCurveTransformAnimation::LoopMode::Default;
    });
  });
  // Slots that must end empty are let through, however many there are. A token wanted on two slots
  // could never satisfy PathEnded.
  type.Require("a token can end on one slot only", [](const KxTokenSwap& self) {
    std::set<const Node*> placed;
    return self.tokens.All(
        [&](const TokenSlot& entry) { return !entry.finalToken || placed.insert(entry.finalToken.Get()).second; });
  });
}

void KxTokenSwap::OnEnable() {
  Puzzle::OnEnable();
  for (const TokenNeighbour& link : AllLinks()) {
    link.pathToNeighbour->onAnimationEndEvent.Add(this, &KxTokenSwap::PathEnded);
  }
}

void KxTokenSwap::OnDisable() {
  Puzzle::OnDisable();
  for (const TokenNeighbour& link : AllLinks()) {
    if (link.pathToNeighbour) link.pathToNeighbour->onAnimationEndEvent.Remove(this);
  }
}

void KxTokenSwap::Start() {
  for (TokenSlot& entry : tokens) {
    if (!entry.startingToken) continue;
    entry.currentlyHolds = entry.startingToken;
    entry.startingToken->SetParent(entry.slot);
    entry.startingToken->SetLocalPosition(Vec3(0));
  }
}

void KxTokenSwap::Pressed(Vec3 position, const Hit& hit) {
  Puzzle::Pressed(position, hit);
  const int index = IndexOfHit(tokens, hit, &TokenSlot::slot);
  if (canPlay && index >= 0) ClickToken(tokens[index]);
}

void KxTokenSwap::MiniGameSkipped(const std::string& /*miniGameId*/) { FinishMinigame(true); }

void KxTokenSwap::FinishMinigame(bool includeEvents) { FinishIfActive(finishEvent, includeEvents); }

// The order of the neighbours is their priority. With B and C listed and B taken, the token goes
// to C; with both taken, nothing happens.
void KxTokenSwap::ClickToken(TokenSlot& from) {
  if (!from.currentlyHolds) return;
  for (const TokenNeighbour& link : from.neighbours) {
    TokenSlot& to = tokens[SlotIndex(link.neighbour)];
    if (!to.currentlyHolds) return MoveToken(from, to, *link.pathToNeighbour);
  }
}

void KxTokenSwap::MoveToken(TokenSlot& from, TokenSlot& to, BezierCurveTransformAnimation& path) {
  from.currentlyHolds->SetParent(to.slot);
  inputBlockDuration == kUntilPathEnds ? BlockInput() : BlockInputFor(inputBlockDuration);
  path.target = from.currentlyHolds;
  path.Play();
  // This comes after the uses of from.currentlyHolds above, because it empties that slot.
  to.currentlyHolds = std::exchange(from.currentlyHolds, {});
  LateColliderStateChange(to.slot, true);
  LateColliderStateChange(from.slot, false);
}

void KxTokenSwap::LateColliderStateChange(Ref<Node> slot, bool state) {
  StepAfter(kColliderDelaySeconds, [slot, state] { slot->Get<Collider>()->SetEnabled(state); });
}

void KxTokenSwap::PathEnded() {
  UnblockInput();
  // A slot without a finalToken counts as right only while it is empty, since two empty references
  // compare equal.
  if (tokens.Any([](const TokenSlot& entry) { return entry.currentlyHolds != entry.finalToken; })) return;
  finishEvent.InvokeEvents();
  ReportWin();
}

int KxTokenSwap::SlotIndex(Ref<Node> slot) const {
  return tokens.FindIndex([&](const TokenSlot& entry) { return entry.slot == slot; });
}

auto KxTokenSwap::AllLinks() const -> List<TokenNeighbour> {
  List<TokenNeighbour> links;
  for (const TokenSlot& entry : tokens) links.insert(links.end(), entry.neighbours.begin(), entry.neighbours.end());
  return links;
}

}  // namespace minigames
