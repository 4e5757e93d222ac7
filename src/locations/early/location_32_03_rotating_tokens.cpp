/*
 * Moves numbered tokens around two circles and swaps them between the circles at one pair of
 * places. A press becomes a turn or a swap, which changes each token's `currentPosition` and
 * glides its node. Delayed steps then copy the numbers to the anchor's tokens and, after a swap or
 * a turn of the big circle, test for a win. The numbers, not the nodes' positions, decide every
 * move and the win, so the delays must keep their order.
 */
#include "locations/early/location_32_03_rotating_tokens.h"

#include "platform/animation/animator.h"
#include "room/reactions/reaction_controller.h"

namespace locations {
namespace {

// A step to the right moves each token one place on in these orders.
const List<int> kSmallCircle = {1, 2, 3, 6, 5, 4};
const List<int> kBigCircle = {7, 8, 9, 10, 11, 12};
// Entry i is the place for token i: the first token belongs on 10, the second on 12 and the sixth
// on 7.
const List<int> kTargets = {10, 12, 9, 11, 8, 7};
constexpr int kPlaces = 12;
constexpr int kButtons = 4;
// The swap exchanges whatever tokens stand on these two places, one on each circle.
constexpr int kSmallGate = 1;
constexpr int kBigGate = 10;

constexpr float kRenumberSeconds = 0.2f;
constexpr float kWinCheckSeconds = 0.2f;
// Longer than the renumbering, so the anchor is given the new numbers.
constexpr float kAnchorSeconds = 0.4f;
constexpr float kStepSeconds = 0.5f;
// Outlasts both the glide and the renumbering. A turn begun earlier would be worked out from the
// old numbers.
constexpr float kStepBlockSeconds = 0.6f;
constexpr float kSwapSeconds = 0.3f;
constexpr float kSwapBlockSeconds = 0.4f;

}  // namespace

REGISTER(Location_32_03_RotationButton) {}

REGISTER(Location_32_03_Token) {
  FIELDS(currentPosition);
  type.Require("currentPosition runs from 1 to 12",
               [](const auto& self) { return self.currentPosition >= 1 && self.currentPosition <= kPlaces; });
}

void Location_32_03_Token::MoveToken(Vec3 target, int position) {
  // The number changes during the glide, not at the call, so code that needs the new one has to
  // wait.
  StepAfter(kRenumberSeconds, [this, position] { currentPosition = position; });
  BlockInputFor(kStepBlockSeconds);
  StartStep(Glide(node(), target, kStepSeconds));
}

REGISTER(Location_32_03_RotatingTokens) {
  type.Base<Puzzle>();
  FIELDS(positions, tokenScritps, buttons, switchOption, onClick, onSwap);
  OPERATIONS(RotateLeft, RotateRight, RotateLeftBigCircle, RotateRightBigCircle, SwitchTokens, MoveVa, WinCheck);
  // These counts keep the lookups in TurnCircle and WinCheck in range. Tokens beyond the sixth
  // have no target.
  type.Require("it needs twelve places, four buttons and at least six tokens", [](const auto& self) {
    return self.positions.Count() == kPlaces && self.buttons.Count() == kButtons &&
           self.tokenScritps.Count() >= kTargets.Count();
  });
}

void Location_32_03_RotatingTokens::OnEnable() {
  Puzzle::OnEnable();
  // Once the puzzle is finished, the reaction is invoked again each time this is enabled.
  if (minigameFinished && ReactionController::instance) ReactionController::instance->InvokeReaction("mg_eggs_finish");
}

void Location_32_03_RotatingTokens::Pressed(Vec3 position, const Hit& hit) {
  Puzzle::Pressed(position, hit);
  if (!canPlay) return;

  if (PieceAt<Location_32_03_RotationButton>(hit)) {
    onClick.InvokeEvents();
    PressButton(IndexOfHitByName(buttons, hit));
  }
  if (IsHitByName(hit, switchOption)) {
    onSwap.InvokeEvents();
    SwitchTokens();
  }
}

// The index is the button's place in `buttons`; a number outside 0 to 3 does nothing.
void Location_32_03_RotatingTokens::PressButton(int index) {
  switch (index) {
    case 0:
      RotateLeft();
      return OnRotateTokens->Raise(Side::LEFT);
    case 1:
      RotateRight();
      return OnRotateTokens->Raise(Side::RIGHT);
    case 2:
      return RotateLeftBigCircle();
    case 3:
      return RotateRightBigCircle();
  }
}

// Counts as a win whatever the id and wherever the tokens stand.
void Location_32_03_RotatingTokens::MiniGameSkipped(const std::string& /*miniGameId*/) {
  minigameFinished = true;
  ReportWin();
}

// No win check follows a turn of the small circle: all targets lie on the big one, so it cannot
// bring a token to its target.
void Location_32_03_RotatingTokens::RotateLeft() { TurnCircle(kSmallCircle, Side::LEFT); }

void Location_32_03_RotatingTokens::RotateRight() { TurnCircle(kSmallCircle, Side::RIGHT); }

void Location_32_03_RotatingTokens::RotateLeftBigCircle() {
  TurnCircle(kBigCircle, Side::LEFT);
  WaitWinCheck();
}

void Location_32_03_RotatingTokens::RotateRightBigCircle() {
  TurnCircle(kBigCircle, Side::RIGHT);
  WaitWinCheck();
}

void Location_32_03_RotatingTokens::TurnCircle(const List<int>& circle, Side side) {
  // A step to the left is written as five to the right, which keeps the remainder from going
  // negative. From place 7, index 0, it gives (0 + 5) % 6 = 5, which is place 12.
  const int stride = side == Side::RIGHT ? 1 : circle.Count() - 1;
  for (const auto& token : tokenScritps) {
    const int index = circle.IndexOf(token->currentPosition);
    // Tokens on the other circle stay where they are.
    if (index < 0) continue;
    const int next = circle[(index + stride) % circle.Count()];
    // Places count from 1, the list from 0.
    token->MoveToken(positions[next - 1]->Position(), next);
  }
  WaitForVa();
}

void Location_32_03_RotatingTokens::SwitchTokens() {
  const auto small = TokenOn(kSmallGate), big = TokenOn(kBigGate);
  // Both places must be occupied, or nothing moves.
  if (!small || !big) return;

  // Unlike a turn, a swap renumbers at once, so the win check may come before the glides end.
  std::swap(small->currentPosition, big->currentPosition);
  BlockInputFor(kSwapBlockSeconds);
  // Both places are read before either glide starts, so that neither token aims at a spot the
  // other has already left.
  const Vec3 smallPlace = small->node().Position(), bigPlace = big->node().Position();
  StartStep(Glide(small->node(), bigPlace, kSwapSeconds));
  StartStep(Glide(big->node(), smallPlace, kSwapSeconds));
  WaitForVa();
  WaitWinCheck();
}

Ref<Location_32_03_Token> Location_32_03_RotatingTokens::TokenOn(int position) const {
  const auto* found = tokenScritps.Find([&](const auto& token) { return token->currentPosition == position; });
  return found ? *found : nullptr;
}

void Location_32_03_RotatingTokens::WaitForVa() {
  StepAfter(kAnchorSeconds, [this] { MoveVa(); });
}

void Location_32_03_RotatingTokens::MoveVa() {
  const auto anchor = Location_32_03_Mg_Va::instance;
  // Without an anchor the loop does not run. Tokens are matched by index, so the anchor's list
  // must follow the order of `tokenScritps`.
  for (int i = 0; anchor && i < tokenScritps.Count(); ++i) anchor->SetVaToken(i, tokenScritps[i]->currentPosition);
}

void Location_32_03_RotatingTokens::WaitWinCheck() {
  StepAfter(kWinCheckSeconds, [this] { WinCheck(); });
}

void Location_32_03_RotatingTokens::WinCheck() {
  Log("<color=cyan> WinCheck </color>");
  for (int i = 0; i < kTargets.Count(); ++i) {
    // One misplaced token is enough to stop; the tokens after the sixth are not looked at.
    if (tokenScritps[i]->currentPosition != kTargets[i]) return;
  }
  canPlay = false;
  minigameFinished = true;
  ReportWin();
}

REGISTER(Location_32_03_Mg_Va) {
  FIELDS(parents, tokens);
  OPERATIONS(SetVaToken);
  type.Require("it needs twelve places", [](const auto& self) { return self.parents.Count() == kPlaces; });
}

void Location_32_03_Mg_Va::SetVaToken(int token, int position) {
  // The parent is changed first, so that the zero position is measured from the new place.
  tokens[token]->SetParent(parents[position - 1]);
  tokens[token]->SetLocalPosition(Vec3(0));
}

REGISTER(Location_32_03_ShowingDates) { OPERATIONS(AnimFinishedShowDates); }

void Location_32_03_ShowingDates::OnEnable() {
  // `finishedAnim` is set by AnimFinishedShowDates; until then the animator is left running on
  // each enable.
  if (finishedAnim) Get<Animator>()->SetEnabled(false);
}

}  // namespace locations
