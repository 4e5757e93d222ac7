/*
 * Moves a crane along six numbered stops, lifts the token under it and sets it down elsewhere,
 * pushing the tokens in between one place towards the gap. The held token keeps its old number,
 * which marks the gap, while pushed tokens take their new numbers on arrival. Each arrival raises
 * OnTokenMoveDone, and the last one pending leads to the win check. tokensToMove counts those
 * pushes and also keeps the token button shut until they end.
 */
#include "locations/early/location_34_03_tokens_order.h"

namespace locations {
namespace {

constexpr int kOrderPlaces = 6;
constexpr int kAxisX = 0, kAxisY = 1;
constexpr float kMoveSeconds = 0.3f;
constexpr float kCarryHeight = 1.43f;
constexpr float kGlowSeconds = 0.2f;

/// Changes one world coordinate, so that a move along the other can run beside it.
Routine MoveAlong(Ref<Node> node, int axis, float to, Ref<Node> shadow = {}) {
  const float from = node->Position()[axis];
  co_await Over(kMoveSeconds, [&](float t) {
    Vec3 place = node->Position();
    place[axis] = Lerp(from, to, t);
    node->SetPosition(place);
    if (shadow) shadow->SetPosition(place);
  });
}

// Null if no item has the number, as for 0 or 7; with duplicates the first in the list wins.
template <class T>
Ref<T> FirstNumbered(const List<Ref<T>>& items, int number) {
  const Ref<T>* found = items.Find([&](const Ref<T>& item) { return item->position == number; });
  return found ? *found : nullptr;
}

}  // namespace

REGISTER(Location_34_03_Token) { FIELDS(position, correctPosition, shadow); }

void Location_34_03_Token::MoveVertically(float worldY) { StartStep(MoveAlong(node(), kAxisY, worldY, shadow)); }

void Location_34_03_Token::MoveHorizontally(float worldX, int stride) { StartStep(Push(worldX, stride)); }

Routine Location_34_03_Token::Push(float worldX, int stride) {
  co_await MoveAlong(node(), kAxisX, worldX, shadow);
  // The number must change before the event, which leads to CheckForWin, where it is compared.
  position += stride;
  OnTokenMoveDone->Raise();
}

void Location_34_03_Token::HangFrom(Ref<Node> parent) {
  node().SetParent(parent);
  if (shadow) shadow->SetParent(parent);
}

REGISTER(Location_34_03_TokenPosition) { FIELDS(position, isEmpty); }

REGISTER(Location_34_03_MoverMoveButton) { FIELDS(direction); }

REGISTER(Location_34_03_MoverTokenButton) {
  FIELDS(glow);
  OPERATIONS(Glow);
}

void Location_34_03_MoverTokenButton::Glow(bool /*isGlow*/) { StartStep(Flash(glow, kGlowSeconds)); }

REGISTER(Location_34_03_TokensOrder) {
  type.Base<Puzzle>();
  FIELDS(moverPositions, tokens, tokenPositions, tokenMover, onClick);
  OPERATIONS(CanPlay, CantPlay, CorrectSort);
  // SetDown uses the place under the crane without a null test, and MoveCrane indexes
  // moverPositions by the stop's number; both rest on this rule.
  type.Require("each number from 1 to 6 needs a stop, a place and a token", [](const auto& self) {
    for (int number = 1; number <= kOrderPlaces; ++number) {
      if (!self.GetTokenByPosition(number) || !self.GetTokenPositionByIndex(number)) return false;
    }
    return self.moverPositions.Count() == kOrderPlaces;
  });
}

void Location_34_03_TokensOrder::Subscribe() {
  Hear(Location_34_03_Token::OnTokenMoveDone, &Location_34_03_TokensOrder::CheckForWin);
}

void Location_34_03_TokensOrder::Pressed(Vec3 position, const Hit& hit) {
  if (!canPlay) return;
  Puzzle::Pressed(position, hit);

  if (const auto arrow = PieceAt<Location_34_03_MoverMoveButton>(hit)) {
    onClick.InvokeEvents();
    MoveCrane(arrow->direction == Location_34_03_MoverMoveButton::ButtonDirection::RIGHT ? 1 : -1);
  } else if (PieceAt<Location_34_03_MoverTokenButton>(hit) && tokensToMove == 0) {
    onClick.InvokeEvents();
    heldToken ? SetDown() : PickUp();
  }
}

void Location_34_03_TokensOrder::MoveCrane(int stride) {
  const int stop = moverCurrentPosition + stride;
  if (stop < 1 || stop > kOrderPlaces) return;
  StartStep(MoveAlong(tokenMover, kAxisX, moverPositions[stop - 1]->Position().x));
  BlockInputFor(kMoveSeconds);
  moverCurrentPosition = stop;
}

void Location_34_03_TokensOrder::PickUp() {
  heldToken = GetTokenByPosition(moverCurrentPosition);
  if (!heldToken) return;
  heldToken->MoveVertically(kCarryHeight);
  // Under the crane the token is carried sideways, while the lift still running changes its y
  // alone, so the two do not fight.
  heldToken->HangFrom(tokenMover);
  GetTokenPositionByIndex(moverCurrentPosition)->isEmpty = true;
}

void Location_34_03_TokensOrder::SetDown() {
  // Must come first, while the held token's number still marks the gap. That token gets its new
  // number below, before the pushes end, so the win check sees a full row.
  PushTowards(heldToken->position);
  heldToken->MoveVertically(GetTokenPositionByIndex(moverCurrentPosition)->node().Position().y);
  heldToken->HangFrom(node());
  heldToken->position = moverCurrentPosition;
  heldToken = {};
  for (const auto& place : tokenPositions) place->isEmpty = false;
}

void Location_34_03_TokensOrder::PushTowards(int gap) {
  const int stride = gap < moverCurrentPosition ? -1 : 1;
  // Lifted from 2 and set down at 5: the tokens at 5, 4 and 3 move to 4, 3 and 2, and tokensToMove
  // becomes 3. Setting it back at 2 pushes nothing, so no win check follows.
  for (int number = moverCurrentPosition; number != gap; number += stride) {
    const auto token = GetTokenByPosition(number);
    const auto place = GetTokenPositionByIndex(number + stride);
    if (!token || !place) continue;
    ++tokensToMove;
    token->MoveHorizontally(place->node().Position().x, stride);
  }
}

// These slides are not counted in tokensToMove, so with no push pending their arrivals lead to no
// win.
void Location_34_03_TokensOrder::CorrectSort() {
  for (const auto& token : tokens)
    token->MoveHorizontally(GetTokenPositionByIndex(token->correctPosition)->node().Position().x, 1);
}

void Location_34_03_TokensOrder::CheckForWin() {
  if (tokensToMove == 0 || --tokensToMove > 0) return;
  Log("Do a win check");
  if (tokens.Any([](const auto& token) { return token->position != token->correctPosition; })) return;
  Log("<color=red>MG complete</color>");
  ReportWin();
}

Ref<Location_34_03_Token> Location_34_03_TokensOrder::GetTokenByPosition(int number) const {
  return FirstNumbered(tokens, number);
}

Ref<Location_34_03_TokenPosition> Location_34_03_TokensOrder::GetTokenPositionByIndex(int number) const {
  return FirstNumbered(tokenPositions, number);
}

}  // namespace locations
