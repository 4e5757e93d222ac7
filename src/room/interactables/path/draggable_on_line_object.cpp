/*
 * Slides a handle along a straight segment, led by one axis of the finger, and invokes a reaction
 * once it has gone far enough. A press records where finger and handle are, each drag puts the
 * handle at the matching point of the segment, and `Update` compares `GetValue` with
 * `triggerPoint`. With `moveOnClick` a tap plays `MoveToEnd` instead, and no reaction is invoked
 * from here. Both ways end in `StopTakingTouches`.
 */
#include "room/interactables/path/draggable_on_line_object.h"

#include "room/interactables/interaction_controller.h"
#include "room/reactions/reaction_controller.h"

namespace room {
namespace {

constexpr float kUprightSlope = 1000;
constexpr float kAutoMoveSeconds = 0.3f;

// Either end of the segment may have the larger coordinate, so the bounds are sorted first.
float ClampBetween(float value, float a, float b) { return Clamp(value, std::min(a, b), std::max(a, b)); }

}  // namespace

REGISTER(DraggableOnLineObject) {
  type.Base<ClickableObject>();
  FIELDS(startPosition, endPosition, triggerPoint, xIsPreferred, moveOnClick, myCurrentPosition);
  OPERATIONS(ReturnToStartPosition, UpdatePositionInEditor);
  type.Require("the segment must have a length along the preferred axis", [](const DraggableOnLineObject& handle) {
    const int axis = handle.xIsPreferred ? 0 : 1;
    // `OnLine` and `GetValue` divide by this length. A handle that moves on a tap uses neither for
    // its motion.
    return handle.moveOnClick || handle.startPosition[axis] != handle.endPosition[axis];
  });
}

void DraggableOnLineObject::MouseDown(Vec3 mousePosition) {
  ClickableObject::MouseDown(mousePosition);
  if (moveOnClick) return;
  mouseStartPosition = InteractionController::WorldPoint(mousePosition);
  objectStartPosition = node().Position();
}

void DraggableOnLineObject::MouseDrag(Vec3 mousePosition) {
  ClickableObject::MouseDrag(mousePosition);
  if (moveOnClick) return;
  // Adds the finger's travel since the press to the handle's old place, so that the handle does
  // not jump to the finger when grabbed.
  MoveTo(OnLine(objectStartPosition + InteractionController::WorldPoint(mousePosition) - mouseStartPosition));
}

Vec2 DraggableOnLineObject::OnLine(Vec2 wanted) const {
  const Vec3 span = endPosition - startPosition;
  // A vertical segment has no finite slope, so a steep one stands in. From (2, 0) to (2, 4), y = 1
  // gives x = (1 + 1996) / 1000 = 1.997, close enough to 2.
  const float slope = span.x == 0 ? kUprightSlope : span.y / span.x;
  const float intercept = endPosition.y - slope * endPosition.x;
  if (xIsPreferred) {
    const float x = ClampBetween(wanted.x, startPosition.x, endPosition.x);
    return {x, slope * x + intercept};
  }
  const float y = ClampBetween(wanted.y, startPosition.y, endPosition.y);
  return {(y - intercept) / slope, y};
}

float DraggableOnLineObject::GetValue() const {
  const int axis = xIsPreferred ? 0 : 1;
  // From x = -1 to 1, a handle at 0.5 has travelled 1.5 / 2 = 0.75. The signs cancel, so a segment
  // that runs backwards works too.
  return std::abs((node().Position() - startPosition)[axis] / (endPosition - startPosition)[axis]);
}

void DraggableOnLineObject::Update() {
  if (moveOnClick || triggerPoint < 0 || !isActive || GetValue() < triggerPoint) return;
  // Has to precede the reaction: clearing `isActive` is what keeps the next frame from invoking it
  // again.
  StopTakingTouches();
  ReactionController::instance->InvokeReaction(GetInteractableName(), CompletionType::Normal);
}

void DraggableOnLineObject::InteractableClicked() {
  ClickableObject::InteractableClicked();
  // The flag keeps further taps from starting a second routine that would compete for the
  // position.
  if (moveOnClick && !std::exchange(startedAutoMove, true)) StartRoutine(MoveToEnd());
}

Routine DraggableOnLineObject::MoveToEnd() {
  co_await Over(kAutoMoveSeconds, [this](float t) { node().SetPosition(Lerp(startPosition, endPosition, t)); });
  StopTakingTouches();
}

void DraggableOnLineObject::StopTakingTouches() {
  if (const auto collider = Get<Collider>()) collider->SetEnabled(false);
  isActive = false;
}

void DraggableOnLineObject::ReturnToStartPosition() { node().SetPosition(objectStartPosition); }

void DraggableOnLineObject::UpdatePositionInEditor() { node().SetPosition(myCurrentPosition); }

}  // namespace room
