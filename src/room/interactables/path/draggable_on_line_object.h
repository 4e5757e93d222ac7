#pragma once

#include "room/interactables/clickable_object.h"

namespace room {

/// A handle that slides along a segment. Pulled far enough, it broadcasts its own rule name as a reaction, once.
class DraggableOnLineObject final : public ClickableObject {
 public:
  static void Describe(Type<DraggableOnLineObject>& type);

  void MouseDown(Vec3 mousePosition) override;
  void MouseDrag(Vec3 mousePosition) override;
  void InteractableClicked() override;
  void ReturnToStartPosition();
  void UpdatePositionInEditor();
  /// The share of the segment that it has travelled.
  float GetValue() const;

 private:
  void Update() override;

  /// The point of the segment that goes with `wanted` on the preferred axis.
  Vec2 OnLine(Vec2 wanted) const;
  Routine MoveToEnd();
  void StopTakingTouches();

  Vec3 startPosition{-1, 0, 0}, endPosition{1, 0, 0};  // in the world
  float triggerPoint = 0.75f;                          // negative: never
  bool xIsPreferred = false;                           // the finger's x drives it, else its y
  bool moveOnClick = false;                            // a tap sends it to the end, and it cannot be dragged
  Vec3 myCurrentPosition{0};

  Vec3 mouseStartPosition{0}, objectStartPosition{0};
  bool startedAutoMove = false;
};

}  // namespace room
