/*
 * Weighs what lies on two pans, tilts the beam by the difference and reports a win when the totals
 * agree. A press lifts a weight, and a release either flies it back or raises OnPlaceWeight, which
 * its twin on the other pan answers. A lift or a landing raises OnWeightMoved before
 * OnWeightChange, so the totals are up to date when the tilt is worked out; a landing then raises
 * OnWeightMove for the win check. The scales in the room hear the same changes and copy the
 * weights and the tilt.
 */
#include "locations/early/location_34_03_scales.h"

namespace locations {
namespace {

using WeightSide = Location_34_03_Weight::Side;

constexpr int kDegreesPerUnit = 4;
constexpr int kAnchorLevelDegrees = -17;
constexpr int kDraggedOrder = 70;
constexpr float kTiltSeconds = 0.3f;
constexpr float kDropSeconds = 0.3f;
constexpr float kEntrySeconds = 1;

// Puts 1 and 4 on the left and 2 and 3 on the right, which makes 5 on each pan.
WeightSide SolvedSide(int value) { return value == 2 || value == 3 ? WeightSide::RIGHT : WeightSide::LEFT; }

Routine Tilt(Ref<Node> beam, int degrees, List<HangingPan> pans) {
  const Rotation from = beam->WorldRotation(), to = Rotation::Z(static_cast<float>(degrees));
  co_await Over(kTiltSeconds, [&](float t) {
    beam->SetWorldRotation(Lerp(from, to, t));
    for (const HangingPan& pan : pans) pan.Follow();
  });
}

}  // namespace

REGISTER(Location_34_03_Weight) {
  FIELDS(value, side, weightCollider, renderer, originalPosition, originalOrderInLayer);
  OPERATIONS(Pick, ReturnToPosition);
  type.Require("values run from 1 to 4", [](const auto& self) { return self.value >= 1 && self.value <= 4; });
}

void Location_34_03_Weight::Subscribe() { Hear(Location_34_03_Scales::OnPlaceWeight, &Location_34_03_Weight::Place); }

void Location_34_03_Weight::Pick() {
  OnWeightMoved->Raise(value, side, true);
  OnWeightChange->Raise();
  renderer->sortingOrder = kDraggedOrder;
}

// Every listening weight hears OnPlaceWeight, and the one whose value and side both match acts on
// it. Released also calls this directly to send a weight home.
void Location_34_03_Weight::Place(int valuePlaced, WeightSide sidePlaced, Vec3 startPosition, float duration) {
  if (valuePlaced != value || sidePlaced != side) return;
  Log("Placing weight{} {}to position", value, EnumName(side));
  Show(true);
  renderer->sortingOrder = originalOrderInLayer;
  StartStep(Fly(startPosition, duration));
}

Routine Location_34_03_Weight::Fly(Vec3 startPosition, float duration) {
  const Ref<Node> frame = node().Parent();
  const Vec3 start = frame->ToLocal(startPosition);  // the view may still be growing
  ++flights;
  // The resting place is read again in each frame, so the flight ends on it even if it moves
  // meanwhile.
  co_await Over(duration,
                [&](float t) { node().SetPosition(Lerp(frame->ToWorld(start), originalPosition->Position(), t)); });
  // Must come before the events: CheckForWin refuses while any weight flies, so a later decrement
  // would make the last landing miss the win.
  --flights;
  OnWeightMoved->Raise(value, side, false);
  OnWeightChange->Raise();
  OnWeightMove->Raise();
}

void Location_34_03_Weight::ReturnToPosition() {
  Log("Returning to position");
  Show(false);
  node().SetPosition(originalPosition->Position());
}

void Location_34_03_Weight::Show(bool shown) {
  renderer->SetEnabled(shown);
  weightCollider->SetEnabled(shown);
}

REGISTER(Location_34_03_WeightDrop) { FIELDS(side); }

REGISTER(Location_34_03_Scales) {
  type.Base<Puzzle>();
  FIELDS(scales, scalesLeft, scalesRight, leftTray, rightTray, leftScaleCollider, rightScaleCollider, weights,
         weight_01_startPos, weight_04_startPos, leftSideWeight, rightSideWeight, onStartDragging, onFinishDragging);
  OPERATIONS(PlaceWeights, AdjustWeight, CalculateWeight, RotateScales, CheckForWin);
}

void Location_34_03_Scales::OnEnable() {
  Listening::OnEnable();
  // HangingPan measures its offset when it is made, so the way the pans hang at this moment is the
  // distance they keep.
  pans = {{leftTray, scalesLeft}, {rightTray, scalesRight}};
}

void Location_34_03_Scales::Subscribe() {
  Hear(Location_34_03_Weight::OnWeightMoved, &Location_34_03_Scales::AdjustWeight);
  Hear(Location_34_03_Weight::OnWeightChange, &Location_34_03_Scales::CalculateWeight);
  Hear(Location_34_03_Weight::OnWeightMove, &Location_34_03_Scales::CheckForWin);
}

void Location_34_03_Scales::Pressed(Vec3 position, const Hit& hit) {
  if (!canPlay) return;
  Puzzle::Pressed(position, hit);
  if (!AllWeightsRest()) return;

  if (const auto weight = PieceAt<Location_34_03_Weight>(hit)) {
    onStartDragging.InvokeEvents();
    dragOffset = Vec2(weight->node().Position()) - WorldPoint(position);
    // Comes before Pick, whose events lead to RotateScales, which looks at draggedObject to decide
    // whether to block input.
    SetDragged(weight);
    weight->Pick();
  }
  if (PieceAt<Location_34_03_WeightDrop>(hit)) Log("Click on weigh drop spot");
}

void Location_34_03_Scales::Holding(Vec3 position) {
  if (draggedObject) draggedObject->node().SetPosition(Vec3(WorldPoint(position) + dragOffset, 0));
}

void Location_34_03_Scales::Released(Vec3 /*position*/, bool /*isClick*/, const Hit& hit) {
  if (!draggedObject) return;
  onFinishDragging.InvokeEvents();
  Location_34_03_Weight& weight = *draggedObject;
  SetDragged({});

  const auto drop = PieceAt<Location_34_03_WeightDrop>(hit);
  if (!drop || drop->side == weight.side)
    return weight.Place(weight.value, weight.side, weight.node().Position(), kDropSeconds);
  Log("Invoke place weight {} on side {}", weight.value, EnumName(drop->side));
  // The twin starts from where the finger let go, so the position must be read before
  // ReturnToPosition moves the old weight. That call hides it without touching the totals, as Pick
  // has already taken its value off.
  OnPlaceWeight->Raise(weight.value, drop->side, weight.node().Position(), kDropSeconds);
  weight.ReturnToPosition();
}

void Location_34_03_Scales::SetDragged(Ref<Location_34_03_Weight> weight) {
  draggedObject = weight;
  leftScaleCollider->SetEnabled(bool(weight));
  rightScaleCollider->SetEnabled(bool(weight));
}

void Location_34_03_Scales::MiniGameSkipped(const std::string& /*miniGameId*/) {
  // Runs before the test for an active game, so a puzzle that is not open shows the solution too,
  // without flights.
  for (const auto& weight : weights) weight->renderer->SetEnabled(weight->side == SolvedSide(weight->value));
  if (!IsMiniGameActive()) return;
  for (const int value : {1, 2, 3, 4}) {
    const Ref<Node> start = value % 2 == 1 ? weight_01_startPos : weight_04_startPos;
    OnPlaceWeight->Raise(value, SolvedSide(value), start->Position(), kEntrySeconds);
  }
  FinishCurrentMiniGame();
}

void Location_34_03_Scales::PlaceWeights() {
  OnPlaceWeight->Raise(1, WeightSide::RIGHT, weight_01_startPos->Position(), kEntrySeconds);
  OnPlaceWeight->Raise(4, WeightSide::LEFT, weight_04_startPos->Position(), kEntrySeconds);
  // Presses are let in at once, but Pressed starts no drag until both weights have landed.
  canPlay = true;
}

void Location_34_03_Scales::AdjustWeight(int amount, WeightSide side, bool decrease) {
  Log("Adjust weight on scales");
  (side == WeightSide::LEFT ? leftSideWeight : rightSideWeight) += decrease ? -amount : amount;
}

void Location_34_03_Scales::CalculateWeight() {
  Log("Calculate scales rotation");
  // Left 6 and right 4 give 8 degrees; a heavier right pan gives a negative angle.
  RotateScales((leftSideWeight - rightSideWeight) * kDegreesPerUnit);
}

void Location_34_03_Scales::RotateScales(int degrees) {
  OnRotateScalesToDegree->Raise(degrees);
  if (!draggedObject) BlockInputFor(kTiltSeconds);  // a block would drop the finger that holds the weight
  StartStep(Tilt(scales, degrees, pans));
}

void Location_34_03_Scales::CheckForWin() {
  // A weight in the air counts on neither pan, so totals can agree too soon: 1 and 2 against 3
  // while 4 is missing.
  if (!AllWeightsRest() || leftSideWeight != rightSideWeight) return;
  canPlay = false;
  ReportWin();
}

REGISTER(Location_34_03_WeightVA) { FIELDS(weight, side, renderer); }

REGISTER(Location_34_03_ScalesVA) {
  FIELDS(lever, leftPlate, rightPlate, leftScale, rightScale, weightsVA);
  OPERATIONS(WeightPlace, RotateLever);
}

void Location_34_03_ScalesVA::OnEnable() {
  Listening::OnEnable();
  pans = {{leftPlate, leftScale}, {rightPlate, rightScale}};
}

void Location_34_03_ScalesVA::Subscribe() {
  Hear(Location_34_03_Weight::OnWeightMoved, &Location_34_03_ScalesVA::WeightPlace);
  Hear(Location_34_03_Scales::OnRotateScalesToDegree, &Location_34_03_ScalesVA::RotateLever);
}

void Location_34_03_ScalesVA::WeightPlace(int weight, WeightSide side, bool picked) {
  for (const auto& replica : weightsVA) {
    if (replica->weight == weight && replica->side == side) replica->renderer->SetEnabled(!picked);
  }
}

void Location_34_03_ScalesVA::RotateLever(int degrees) {
  // A left pan that is 3 heavier sends 12 degrees, which becomes -5 here.
  StartRoutine(Tilt(lever, degrees + kAnchorLevelDegrees, pans));
}

}  // namespace locations
