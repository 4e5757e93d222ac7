/*
 * Drags chains of balls from slot to slot and wins once all lie on slots that suit them. Where a
 * ball is follows from its parent slot alone; its position just glides after. Pressed lists the
 * chain in held from the grabbed end, Holding moves it when the finger is over a free slot in
 * reach, and Released lets go. A skip finishes the game without moving a ball.
 */
#include "locations/late/location_43_03_linked_balls.h"

namespace locations {
namespace {

constexpr int kBallsToPlace = 17;
constexpr float kReach = 1.5f;
constexpr Vec3 kRestInSlot{0, 0, -1};
constexpr float kSettleSeconds = 0.2f;

}  // namespace

REGISTER(Kx_Location_43_03_Drag_Tokens::DependentTokens) { FIELDS(token, finialPosition); }

REGISTER(Kx_Location_43_03_Drag_Tokens::DragElements) {
  FIELDS(tokens);
  type.Require("a chain needs a ball", [](const auto& self) { return !self.tokens.empty(); });
}

REGISTER(Kx_Location_43_03_Drag_Tokens) {
  type.Base<Puzzle>();
  FIELDS(slots, elements, onDrag, onFinish, onSkip);
  // Pressed finds balls by name, so two with the same name could pick up the wrong chain.
  type.Require("it takes 17 balls with distinct names", [](const auto& self) {
    return self.AllBalls().Count() == kBallsToPlace && HaveDistinctNames(self.AllBalls(), &DependentTokens::token);
  });
  type.Require("every ball must be the only child of a slot", [](const auto& self) {
    return self.AllBalls().All([&](const DependentTokens& ball) {
      return self.slots.Contains(ball.token->Parent()) && ball.token->Parent()->ChildCount() == 1;
    });
  });
}

auto Kx_Location_43_03_Drag_Tokens::AllBalls() const -> List<DependentTokens> {
  List<DependentTokens> balls;
  for (const DragElements& chain : elements) balls.insert(balls.end(), chain.tokens.begin(), chain.tokens.end());
  return balls;
}

void Kx_Location_43_03_Drag_Tokens::Pressed(Vec3 position, const Hit& hit) {
  Puzzle::Pressed(position, hit);
  if (!canPlay) return;
  for (const DragElements& chain : elements) {
    const bool byFirst = IsHitByName(hit, chain.tokens.front().token);
    if (!byFirst && !IsHitByName(hit, chain.tokens.back().token)) continue;
    held.clear();
    // Inserting at the front reverses the order: chain A, B, C grabbed at C becomes C, B, A. A
    // chain of one ball counts as grabbed by its first.
    for (const DependentTokens& ball : chain.tokens) held.Insert(byFirst ? held.Count() : 0, ball.token);
  }
}

void Kx_Location_43_03_Drag_Tokens::Holding(Vec3 position) {
  if (!canPlay || held.empty()) return;
  onDrag.InvokeEvents();

  const Ref<Node> slot = HitAt(position).node;
  if (!slot || !slots.Contains(slot) || slot->ChildCount() > 0) return;
  // Reach is measured from the leading ball's slot, not from the finger or the gliding ball. With
  // slots 1 apart, a diagonal step of 1.41 would pass and a step of 2 would not.
  if (Distance(held.front()->Parent()->LocalPosition(), slot->LocalPosition()) < kReach) Advance(slot);
  SetZeroPosition();
}

void Kx_Location_43_03_Drag_Tokens::Released(Vec3 /*position*/, bool /*isClick*/, const Hit& /*hit*/) {
  if (canPlay) held.clear();
}

void Kx_Location_43_03_Drag_Tokens::MiniGameSkipped(const std::string& /*miniGameId*/) {
  canPlay = false;
  if (!IsMiniGameActive()) return;
  onSkip.InvokeEvents();
  FinishCurrentMiniGame();
}

void Kx_Location_43_03_Drag_Tokens::Advance(Ref<Node> slot) {
  // Just the slot being entered loses its collider; all others get theirs back, including the one
  // entered before.
  for (const Ref<Node>& each : slots) each->Get<BoxCollider>()->SetEnabled(each != slot);
  // Each ball takes the slot that the one ahead has left. With C, B, A in slots 3, 2, 1 and slot 4
  // as target, C goes to 4, B to 3 and A to 2, and slot 1 is free.
  for (const Ref<Node>& ball : held) ball->SetParent(std::exchange(slot, ball->Parent()));
}

void Kx_Location_43_03_Drag_Tokens::SetZeroPosition() {
  // A glide that began in another slot would pull its ball back towards that one's frame.
  StopRoutines("Settle");
  // All balls glide again, not just the held ones, because the stop above also halts chains that
  // were still settling.
  const List<DependentTokens> balls = AllBalls();
  for (const DependentTokens& ball : balls) StartStep(GlideLocal(ball.token, kRestInSlot, kSettleSeconds), "Settle");

  // Judged by parent, so the win does not wait for the glides to end.
  const int placed =
      balls.CountIf([](const DependentTokens& ball) { return ball.finialPosition.Contains(ball.token->Parent()); });
  if (placed != kBallsToPlace) return;
  canPlay = false;
  onFinish.InvokeEvents();
  ReportWin();
}

}  // namespace locations
