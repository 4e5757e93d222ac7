#pragma once

#include "room/interactables/interactable_object.h"

namespace room {

/// Slides along a cubic curve, as near to the finger as it can get.
class DraggableOnBezierObject final : public InteractableObject {
 public:
  static void Describe(Type<DraggableOnBezierObject>& type);

  enum class BezierFollowType { Unrestricted, PinToX, PinToY };

  void MouseDown(Vec3 mousePosition) override;
  void MouseUp(Vec3 mousePosition, bool isClick) override;
  /// Samples the curve anew, from where its base point is now.
  void RefreshBezier();
  void ReturnToStartPosition();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

  Vec2 NearestOnCurve(Vec2 point) const;

  Vec3 startPoint{0}, startTangent{0}, endTangent{0}, endPoint{-2, 2, 0};  // from the base point
  int precision = 100;                                                     // segments
  bool drawLine = false;
  BezierFollowType bezierFollowType = BezierFollowType::Unrestricted;
  bool dontMoveOnStart = false;
  bool isInZoomZone = false;      // sample when a close-up view has opened, not at the start
  Ref<Node> startingPointObject;  // the base point; by default, where it is first sampled

  List<Vec3> linePoints;
  Vec3 objectStartPosition{0};
  bool dragStarted = false;
};

}  // namespace room
