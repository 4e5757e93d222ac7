/*
 * Lets a finger turn objects and judges them against one stage of targets at each release. Pressed
 * stores the object's rotation and the finger's angle, Holding applies the difference between that
 * angle and the present one, and Released calls CheckStage. currentSequence counts the completed
 * stages; once it equals their number the game is won and the three touch methods do nothing more.
 */
#include "minigames/rotation/kx_drag_rotation_sequence.h"

#include "minigames/rotation/tap_rotation.h"

namespace minigames {
namespace {

constexpr float kSkipSeconds = 1;
constexpr int kMostSkipped = 3;

}  // namespace

REGISTER(KxDragRotationSequence::Rotations) { FIELDS(correctRotation, correctAngleOffset, correctObject); }

REGISTER(KxDragRotationSequence::RotationSequences) { FIELDS(rotations, completedEvent); }

REGISTER(KxDragRotationSequence) {
  type.Base<Puzzle>();
  FIELDS(eachObjectOneCorrectRotation, rotationObjects, rotationSequences, completedMinigame, OnDragStart,
         onDragFinish);
  OPERATIONS(CheckWin, CheckWinEachObject, FinishGame, FinishMinigame);
  // With no stages IsWon would be true from the start, and RotateSkip reads the first one.
  type.Require("it needs a stage", [](const auto& self) { return !self.rotationSequences.empty(); });
  type.Require("each target needs its object", [](const auto& self) {
    return !self.eachObjectOneCorrectRotation || self.rotationSequences.All([](const RotationSequences& stage) {
      return stage.rotations.All([](const Rotations& target) { return bool(target.correctObject); });
    });
  });
}

float KxDragRotationSequence::FingerAngle(Vec3 position) const {
  return AngleOf(WorldPoint(position) - Vec2(rotationObjects[held]->Position()));
}

void KxDragRotationSequence::Pressed(Vec3 position, const Hit& hit) {
  Puzzle::Pressed(position, hit);
  if (!canPlay || IsWon()) return;
  // Is -1 when the press missed the objects, which makes Holding ignore the drag. It must be set
  // before FingerAngle, which uses it as an index.
  held = IndexOfHit(rotationObjects, hit);
  if (held < 0) return;
  startRot = hit.node->WorldRotation();
  offsetAngle = FingerAngle(position);
  OnDragStart.InvokeEvents();
}

void KxDragRotationSequence::Holding(Vec3 position) {
  if (!canPlay || IsWon() || held < 0) return;
  Node& object = *rotationObjects[held];
  // Works from the rotation at the press, so errors don't add up from call to call. A finger that
  // went down at 30 and is now at 75 turns the object by 45 from where it stood.
  object.SetWorldRotation(startRot * Rotation::Z(FingerAngle(position) - offsetAngle));
  KxCircleTapRotation_Va::Mirror(held, object.Angle());
}

void KxDragRotationSequence::Released(Vec3 /*position*/, bool /*isClick*/, const Hit& /*hit*/) {
  if (!canPlay || IsWon()) return;
  held = -1;
  onDragFinish.InvokeEvents();
  CheckStage(eachObjectOneCorrectRotation);
}

// Completes one stage at most per call, so a later stage that is already met waits for the next
// check.
void KxDragRotationSequence::CheckStage(bool byOwnObjects) {
  if (IsWon()) return;
  const RotationSequences& stage = rotationSequences[currentSequence];
  const bool complete = stage.rotations.All([&](const Rotations& target) {
    const auto meets = [&](Ref<Node> object) {
      // The tolerance itself is outside: with a target of 90 and a tolerance of 10, an object at
      // 81 passes and one at 80 doesn't.
      return AngleBetween(object->WorldRotation(), Rotation::Z(target.correctRotation)) < target.correctAngleOffset;
    };
    // In the second case one object may meet several targets at once.
    return byOwnObjects ? meets(target.correctObject) : rotationObjects.Any(meets);
  });
  if (!complete) return;

  stage.completedEvent.InvokeEvents();
  ++currentSequence;
  if (IsWon()) FinishGame();
}

void KxDragRotationSequence::FinishGame() {
  completedMinigame.InvokeEvents();
  ReportWin();
}

void KxDragRotationSequence::FinishMinigame(bool includeEvents) {
  if (!IsMiniGameActive()) return;
  if (includeEvents) {
    // After a win currentSequence is one past the last stage and must not be used as an index.
    if (!IsWon()) rotationSequences[currentSequence].completedEvent.InvokeEvents();
    completedMinigame.InvokeEvents();
  }
  FinishCurrentMiniGame();
}

void KxDragRotationSequence::MiniGameSkipped(const std::string& /*miniGameId*/) {
  if (!IsMiniGameActive()) return;
  // As a step, the turn still reaches its end when the view closes, so the game can be finished at
  // once.
  StartStep(RotateSkip());
  FinishCurrentMiniGame();
  completedMinigame.InvokeEvents();
}

Routine KxDragRotationSequence::RotateSkip() {
  const List<Rotations>& targets = rotationSequences.front().rotations;
  // Pairs objects and targets by index, so it stops at the shorter list: five objects and two
  // targets turn two objects.
  const int count = std::min({kMostSkipped, rotationObjects.Count(), targets.Count()});
  BlockInput();
  co_await Over(kSkipSeconds, [&](float t) {
    for (int i = 0; i < count; ++i) {
      Node& object = *rotationObjects[i];
      // Starts from the present rotation at each call, not from the first one, so the turn closes
      // a share of the remaining gap: with 80 degrees left and t at 0.25 it moves about 20.
      object.SetLocalRotation(Lerp(object.LocalRotation(), Rotation::Z(targets[i].correctRotation), t));
    }
  });
  UnblockInput();
}

}  // namespace minigames
