/*
 * Plays the configured turn, scaling and move of its node, and places the node while it is
 * dragged. `Play` starts at most one turn, one scaling and one move, each kept in a channel of its
 * own, so a new motion replaces the last of its kind and leaves the others running. `Play` also
 * works out the drag limits from the two markers, and `MouseDrag` clamps to them. `Start` notes
 * the position that `ReturnToStartPosition` goes back to.
 */
#include "toolkit/motion/kx_transform.h"

#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "room/interactables/interaction_controller.h"
#include "toolkit/motion/glides.h"

namespace toolkit {

REGISTER(KxTransform) {
  type.Base<room::InteractableObject>();
  FIELDS(playOnStart, playOnEnable, delayOnStart, onPlay, onMouseDown, rotateOnce, rotateOnceDegree, rotateOnceTime,
         rotateToDegree, rotateToDegreeSpace, rotateToDegreeDegree, rotateToDegreeTime, rotateFullCircle, fullRotateDir,
         rotateFullCircleDontStop, numberOfRotations, rotateFullCircleTime, scaleTo, scale, scaleToTime,
         onScaleToFinish, moveToPosition, moveToPositionSpace, newPosition, moveToPositionTime, moveFor,
         moveForPosition, moveForTime);
  FIELDS(dragg, startPosition, endPosition, xLimits, yLimits, followCursor, bounds, followObject,
         followIfObjectIsActive, copyVisibility, objToFollow);
  OPERATIONS(Play, RotateOnce, RotateToDegree, RotateFullCircle, Scale, MoveToPosition, MoveFor, ReturnToStartPosition,
             FollowCurosr, CanFollowCursor, FollowObject, SetScaleXAxis, SetScaleYAxis, RotateObjectToAngle);
  // `Play` and `MouseDown` use both markers directly when `dragg` is set, so they rely on this
  // rule.
  type.Require("dragging needs both markers",
               [](const KxTransform& self) { return !self.dragg || (self.startPosition && self.endPosition); });
  type.Require("following needs objToFollow",
               [](const KxTransform& self) { return !self.followObject || self.objToFollow; });
}

void KxTransform::Start() {
  // Noted in the same space that `MoveTo` uses, or the way back would mix local and world
  // coordinates.
  originalPosition = moveToPositionSpace == Space::Global ? node().Position() : node().LocalPosition();
  if (playOnStart) StartRoutine(PlayAfterDelay());
}

void KxTransform::OnEnable() {
  if (playOnEnable) StartRoutine(PlayAfterDelay());
}

Routine KxTransform::PlayAfterDelay() {
  if (delayOnStart != 0) co_await Seconds(delayOnStart);
  Play();
}

void KxTransform::Play() {
  onPlay.InvokeEvents();
  // If several kinds of turn are set, the first in this order wins. In the same way
  // `moveToPosition` goes before `moveFor`.
  if (rotateOnce) {
    RotateOnce();
  } else if (rotateToDegree) {
    RotateToDegree();
  } else if (rotateFullCircle) {
    RotateFullCircle();
  }
  if (scaleTo) Scale();
  if (moveToPosition) {
    MoveToPosition();
  } else if (moveFor) {
    MoveFor();
  }
  if (dragg) {
    const Vec3 a = startPosition->Position(), b = endPosition->Position();
    // The markers may stand either way round: x values of 5 and -2 give limits of -2 and 5. The
    // limits are worked out only here, so moving a marker later has no effect until the next
    // `Play`.
    xLimits = {std::min(a.x, b.x), std::max(a.x, b.x)};
    yLimits = {std::min(a.y, b.y), std::max(a.y, b.y)};
  }
}

void KxTransform::Replace(RoutineHandle& channel, Routine motion) {
  // Two motions in one channel would write the same property in turn, so the old one stops before
  // the new one starts.
  channel.Stop();
  channel = StartRoutine(std::move(motion));
}

void KxTransform::RotateOnce() {
  // The target is measured from the rotation at the time of the call. From 30 degrees a turn of 90
  // aims at 120; called again at 75, it aims at 165. As the shorter arc is taken, 270 is travelled
  // as 90 the other way.
  Replace(rotationCo, TurnLocal(node(), node().LocalRotation() * Rotation::Z(rotateOnceDegree), rotateOnceTime));
}

void KxTransform::RotateToDegree() {
  const auto turn = rotateToDegreeSpace == Space::Global ? Turn : TurnLocal;
  Replace(rotationCo, turn(node(), Rotation::Z(rotateToDegreeDegree), rotateToDegreeTime));
}

void KxTransform::RotateFullCircle() { Replace(rotationCo, Spin()); }

void KxTransform::Scale() { Replace(scaleCo, ScaleAndReport()); }

void KxTransform::MoveToPosition() { Replace(moveCo, MoveTo(newPosition)); }

void KxTransform::MoveFor() {
  // The offset is added to the present position, so a call during a move counts from wherever the
  // node has got to.
  Replace(moveCo, GlideLocal(node(), node().LocalPosition() + moveForPosition, moveForTime));
}

void KxTransform::ReturnToStartPosition() { StartRoutine(MoveTo(originalPosition)); }

void KxTransform::FinishMotions() {
  // An endless spin has no end to be brought to, so it is left running.
  if (!rotateFullCircleDontStop) rotationCo.Finish();
  scaleCo.Finish();
  moveCo.Finish();
}

Routine KxTransform::MoveTo(Vec3 position) {
  return (moveToPositionSpace == Space::Global ? Glide : GlideLocal)(node(), position, moveToPositionTime);
}

Routine KxTransform::ScaleAndReport() {
  co_await ScaleTo(node(), scale, scaleToTime);
  // Reached only when the scaling runs to its end; one that is replaced midway is stopped and does
  // not report.
  onScaleToFinish.InvokeEvents();
}

Routine KxTransform::Spin() {
  const Rotation start = node().LocalRotation();
  const float halfTime = rotateFullCircleTime * 0.5f;
  const float halfTurn = fullRotateDir == Direction::CW ? -180 : 180;
  // With no time the inner loop would never await, and an endless spin would loop within a single
  // frame.
  if (halfTime <= 0) co_return;

  for (int circles = 0; rotateFullCircleDontStop || circles < numberOfRotations; ++circles) {
    float elapsed = 0;
    // A circle is made of two half turns. Clockwise, the first goes from 0 to -180 and the second
    // from -180 to -360.
    for (const float from : {0.f, halfTurn}) {
      while (elapsed < halfTime) {
        elapsed += kDeltaTime;
        // A blend of orientations, as everywhere, but of a turn whose direction a shorter arc could not tell.
        const float t = Clamp01(elapsed / halfTime);
        // This eases each half turn: a quarter of the way through its time the share is about 0.2,
        // or 37 degrees instead of 45, and at half time it is exactly half.
        const float share = t == 1 ? 1 : std::atan2(t, 1 - t) / (kPi / 2);
        node().SetLocalRotation(start * Rotation::Z(from + halfTurn * share));
        co_await NextFrame();
      }
      // The time left over goes into the next half turn, so frame lengths do not slow the spin:
      // with a half time of 1, reaching 1.1 starts the next half at 0.1.
      elapsed = std::fmod(elapsed, halfTime);
    }
  }
}

void KxTransform::SetScaleAxis(int axis, float value) {
  Vec3 changed = node().LocalScale();
  changed[axis] = value;
  node().SetLocalScale(changed);
}

void KxTransform::FollowCurosr() { MouseDown(Vec3(Input::PointerPosition(), 0)); }

void KxTransform::MouseDown(Vec3 mousePosition) {
  // When this is off, the press is ignored altogether: neither the base class nor `onMouseDown`
  // hears of it.
  if (!canFollowCursor) return;
  InteractableObject::MouseDown(mousePosition);
  onMouseDown.InvokeEvents();
  if (dragg) node().SetLocalPosition({Vec2(startPosition->Position()), node().LocalPosition().z});
}

void KxTransform::MouseDrag(Vec3 mousePosition) {
  InteractableObject::MouseDrag(mousePosition);
  const Vec2 finger = room::InteractionController::WorldPoint(mousePosition);
  // Keeps the node's own z, as the finger gives only x and y.
  const auto placeAt = [&](Vec2 point) { node().SetPosition({point, node().Position().z}); };

  // With x limits of -2 and 5, a finger at 7 leaves the node at 5.
  if (dragg) placeAt({Clamp(finger.x, xLimits[0], xLimits[1]), Clamp(finger.y, yLimits[0], yLimits[1])});
  // The modes are applied in turn, so a later one overrides the position set by an earlier one.
  if (followCursor) placeAt(bounds ? glm::clamp(finger, bounds->Bounds().min, bounds->Bounds().max) : finger);
  if (followObject) {
    if (copyVisibility) node().SetActive(objToFollow->IsActive());
    // Takes the whole position, z included, unlike the two modes above.
    if (!followIfObjectIsActive || objToFollow->IsActive()) node().SetPosition(objToFollow->Position());
  }
}

}  // namespace toolkit
