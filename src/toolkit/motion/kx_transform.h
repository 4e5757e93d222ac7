#pragma once

#include "room/interactables/interactable_object.h"
#include "toolkit/events/kx_event_system.h"

namespace platform {
class BoxCollider;
}

namespace toolkit {

/// Plays a turn, a scale and a move as data sets them, and can be dragged about. Each of the three kinds of motion
/// replaces the one of its kind that is running.
class KxTransform final : public room::InteractableObject {
 public:
  enum class Space { Local, Global };
  enum class Direction { CCW, CW };
  static void Describe(Type<KxTransform>& type);

  /// Starts the motions that are switched on.
  void Play();
  void RotateOnce();
  void RotateToDegree();
  void RotateFullCircle();
  void Scale();
  void MoveToPosition();
  void MoveFor();
  /// Runs beside any other move.
  void ReturnToStartPosition();
  /// Brings the three running motions to their ends at once; an endless spin goes on.
  void FinishMotions();

  /// A press at the pointer's position.
  void FollowCurosr();
  void CanFollowCursor(bool state) { canFollowCursor = state; }
  /// Moves `obj` here.
  void FollowObject(Ref<Node> obj) { obj->SetPosition(node().Position()); }
  void SetScaleXAxis(float val) { SetScaleAxis(0, val); }
  void SetScaleYAxis(float val) { SetScaleAxis(1, val); }
  void RotateObjectToAngle(float angle) { node().SetLocalAngle(angle); }

  void MouseDown(Vec3 mousePosition) override;
  void MouseDrag(Vec3 mousePosition) override;

  bool playOnStart = false, playOnEnable = false;
  float delayOnStart = 0;
  KxEventSystem onPlay, onMouseDown;

  bool rotateOnce = false;
  float rotateOnceDegree = 0, rotateOnceTime = 0;

  bool rotateToDegree = false;
  Space rotateToDegreeSpace = Space::Local;
  float rotateToDegreeDegree = 0, rotateToDegreeTime = 0;

  bool rotateFullCircle = false;
  Direction fullRotateDir = Direction::CCW;
  bool rotateFullCircleDontStop = false;
  int numberOfRotations = 0;
  float rotateFullCircleTime = 0;

  bool scaleTo = false;
  Vec3 scale;
  float scaleToTime = 0;
  KxEventSystem onScaleToFinish;

  bool moveToPosition = false;
  Space moveToPositionSpace = Space::Local;
  Vec3 newPosition;
  float moveToPositionTime = 0;

  bool moveFor = false;
  Vec3 moveForPosition;
  float moveForTime = 0;

  /// Dragging inside the box that the two markers span when `Play` runs.
  bool dragg = false;
  Ref<Node> startPosition, endPosition;
  Vec2 xLimits, yLimits;

  bool followCursor = false;
  Ref<BoxCollider> bounds;

  bool followObject = false, followIfObjectIsActive = false, copyVisibility = false;
  Ref<Node> objToFollow;

 private:
  void Start() override;
  void OnEnable() override;
  Routine PlayAfterDelay();
  Routine Spin();
  Routine ScaleAndReport();
  Routine MoveTo(Vec3 position);
  void Replace(RoutineHandle& channel, Routine motion);
  void SetScaleAxis(int axis, float value);

  RoutineHandle rotationCo, scaleCo, moveCo;
  Vec3 originalPosition;
  bool canFollowCursor = true;
};

}  // namespace toolkit
