/*
 * Turns one of two rings of places by a step per press and reports a win when the tokens' numbers
 * match their targets. A press starts the arcs of the puzzle's tokens, whose numbers change later
 * on a timer, and a win check timed to come after that. Static events carry the turn, the enabling
 * and the reset to a second set of tokens in the room, which hold their own numbers and share the
 * ring tables. Places are numbered from 1, so lists are indexed with the number less one.
 */
#include "locations/early/location_33_03_rotating_tokens.h"

namespace locations {
namespace {

using ButtonSide = Location_33_03_RotationButton::Side;

struct RingStep {
  int from, to;
  Vec3 bulge;
};

const Vec3 kUp(0, 1, 0), kRight(1, 0, 0);
// Places 2 and 5 lie on both rings, so a token there can leave either way: from 2 the left ring
// leads to 5 and the right ring to 3.
const List<RingStep> kLeftRing = {{1, 2, kUp}, {2, 5, kRight}, {5, 4, -kUp}, {4, 1, -kRight}};
const List<RingStep> kRightRing = {{2, 3, kUp}, {3, 6, kRight}, {6, 5, -kUp}, {5, 2, -kRight}};
constexpr int kTokenPlaces = 6;

constexpr float kBulge = 1.5f;
constexpr float kArcSeconds = 0.5f;
constexpr float kTokenRenumberSeconds = 1;
constexpr float kTokenWinCheckSeconds = 1.3f;
constexpr float kResetSeconds = 0.3f;
constexpr float kAnchorBulge = 0.2f;
constexpr float kTokenAnchorSeconds = 2;

bool IsPlace(int number) { return number >= 1 && number <= kTokenPlaces; }

/// Null for a place off that ring.
const RingStep* StepFrom(int position, ButtonSide side) {
  return (side == ButtonSide::LEFT ? kLeftRing : kRightRing).Find([&](const RingStep& step) {
    return step.from == position;
  });
}

Routine Arc(Ref<Node> token, Vec3 target, Vec3 bulge, float seconds) {
  const Vec3 start = token->Position();
  // The middle is a control point, which the curve does not reach: halfway through it stands off
  // the straight line by half the bulge, so 1.5 gives a swing of 0.75.
  const Vec3 middle = Lerp(start, target, 0.5f) + bulge;
  co_await Over(seconds, [&](float t) { token->SetPosition(QuadraticBezier(start, middle, target, t)); });
}

}  // namespace

REGISTER(Location_33_03_RotationButton) { FIELDS(side); }

REGISTER(Location_33_03_ResetButton) {}

REGISTER(Location_33_03_Token) {
  FIELDS(currentPosition, startingPosition, targetPosition);
  type.Require("positions run from 1 to 6", [](const auto& self) {
    return IsPlace(self.currentPosition) && IsPlace(self.startingPosition) && IsPlace(self.targetPosition);
  });
}

void Location_33_03_Token::MoveToken(Vec3 target, Vec3 arcDirection, int position) {
  BlockInput();
  // The number changes at 1 s, after the 0.5 s arc and before the win check at 1.3 s. Keep that
  // order, or the check reads old numbers.
  StepAfter(kTokenRenumberSeconds, [this, position] {
    currentPosition = position;
    UnblockInput();
  });
  StartStep(Arc(node(), target, arcDirection * kBulge, kArcSeconds));
}

REGISTER(Location_33_03_RotatingTokens) {
  type.Base<Puzzle>();
  FIELDS(positions, tokenScritps, onClick, onResetClick);
  OPERATIONS(CanPlay, RotateLeft, RotateRight, Reset, CheckForWinDelay);
  type.Require("it needs six places", [](const auto& self) { return self.positions.Count() == kTokenPlaces; });
}

void Location_33_03_RotatingTokens::CanPlay() {
  canPlay = true;
  OnEnableTokens->Raise();
}

void Location_33_03_RotatingTokens::Pressed(Vec3 position, const Hit& hit) {
  if (!canPlay) return;
  Puzzle::Pressed(position, hit);

  if (PieceAt<Location_33_03_ResetButton>(hit)) {
    onResetClick.InvokeEvents();
    Reset();
  }
  if (const auto button = PieceAt<Location_33_03_RotationButton>(hit)) {
    onClick.InvokeEvents();
    CheckForWinDelay(kTokenWinCheckSeconds);
    TurnRing(button->side);
    OnRotateTokens->Raise(button->side);
  }
}

// Each token looks up its own step, and one off the ring stays put. RotateLeft and RotateRight
// come straight here, so they raise no event and start no win check.
void Location_33_03_RotatingTokens::TurnRing(ButtonSide side) {
  for (const auto& token : tokenScritps) {
    if (const RingStep* step = StepFrom(token->currentPosition, side))
      token->MoveToken(positions[step->to - 1]->Position(), step->bulge, step->to);
  }
}

void Location_33_03_RotatingTokens::Reset() {
  for (const auto& token : tokenScritps) {
    token->StartStep(Glide(token->node(), positions[token->startingPosition - 1]->Position(), kResetSeconds));
    // Unlike MoveToken, this renumbers at once, while the glide still runs.
    token->currentPosition = token->startingPosition;
  }
  OnResetTokens->Raise();
}

void Location_33_03_RotatingTokens::CheckForWinDelay(float delay) {
  StepAfter(delay, [this] { CheckForWin(); });
}

void Location_33_03_RotatingTokens::CheckForWin() {
  if (tokenScritps.Any([](const auto& token) { return token->currentPosition != token->targetPosition; })) return;
  Log("<color=red> MG solved</color>");
  ReportWin();
}

REGISTER(Location_33_03_TokenVA) {
  FIELDS(currentPosition);
  // The loaded number is kept as the one ResetTokens returns to.
  type.AfterLoad([](Location_33_03_TokenVA& self) { self.startingPosition = self.currentPosition; });
}

void Location_33_03_TokenVA::Move(Vec3 target, Vec3 arcDirection, int targetPosition) {
  currentPosition = targetPosition;
  // The puzzle's tokens are ready for another turn after 1 s, but this arc takes 2 s, so an
  // earlier arc is stopped and the new one starts from wherever the token is.
  StopAllRoutines();
  StartRoutine(Arc(node(), target, arcDirection * kAnchorBulge, kTokenAnchorSeconds));
}

REGISTER(Location_33_03_RotatingTokensVA) {
  FIELDS(token01, token02, token03, tokenSpot01, tokenSpot02, tokenSpot03, tokenPositions, tokens);
  OPERATIONS(EnableTokens, Rotate);
  type.Require("it needs six places", [](const auto& self) { return self.tokenPositions.Count() == kTokenPlaces; });
}

void Location_33_03_RotatingTokensVA::Subscribe() {
  Hear(Location_33_03_RotatingTokens::OnRotateTokens, &Location_33_03_RotatingTokensVA::Rotate);
  Hear(Location_33_03_RotatingTokens::OnEnableTokens, &Location_33_03_RotatingTokensVA::EnableTokens);
  Hear(Location_33_03_RotatingTokens::OnResetTokens, &Location_33_03_RotatingTokensVA::ResetTokens);
}

void Location_33_03_RotatingTokensVA::EnableTokens() {
  ShowEither(true, token01, tokenSpot01);
  ShowEither(true, token02, tokenSpot02);
  ShowEither(true, token03, tokenSpot03);
}

void Location_33_03_RotatingTokensVA::Rotate(ButtonSide side) {
  for (const auto& token : tokens) {
    if (const RingStep* step = StepFrom(token->currentPosition, side))
      token->Move(tokenPositions[step->to - 1]->Position(), step->bulge, step->to);
  }
}

// MoveTo passes no bulge, so the tokens go back in a straight line.
void Location_33_03_RotatingTokensVA::ResetTokens() {
  for (const auto& token : tokens)
    token->MoveTo(tokenPositions[token->startingPosition - 1]->Position(), token->startingPosition);
}

}  // namespace locations
