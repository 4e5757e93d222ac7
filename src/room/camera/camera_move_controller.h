#pragma once

#include "game.h"

namespace platform {
class BoxCollider;
class Camera;
}  // namespace platform

namespace room {

/// Pans and zooms the room's camera, and keeps its view inside the background, which is centred on the origin.
class CameraMoveController final : public Component {
 public:
  static void Describe(Type<CameraMoveController>& type);

  static inline Ref<CameraMoveController> instance;
  /// Both are off while a close-up view is open.
  static inline Static<bool> moveEnabled{true}, zoomEnabled;

  /// A level has loaded.
  void Setup() { moveEnabled = true, zoomEnabled = true; }
  /// Takes the room's bounds, and covers the sides of a screen that is wider.
  void SetupCameraForBackground(Ref<BoxCollider> background);

  // Panning.

  /// Moves against a finger that has travelled `delta` in the world.
  void MoveBy(Vec3 delta);
  /// The finger has lifted: the camera glides on.
  void StopMove();
  /// Creeps towards the edge of the screen that a dragged thing is held at.
  void CheckCameraMoveWithAssetDrag();
  /// Ends the glide of a pan.
  void ZoomZoneOpened();
  void SetScrollVelocity(float velocity) { velocityScrolling = velocity; }

  // Pinching.

  /// A pinch begins around that world point.
  void SetZoomDirection(Vec3 point);
  /// The fingers are `change` pixels further apart.
  void ChangeOrtographicSizeBy(float change);
  /// The pinch has ended: the zoom glides on.
  void StopZoom();
  /// Ignored while a mini-game is current.
  void SetZoomEnabled(bool on);
  bool IsZoomEnabled() const { return *zoomEnabled; }

  // Moves that the game makes.

  void SetCameraPosition(Vec3 position);
  void SetCameraOrtographicSize(float size);
  /// Glides to the full view above `position`, and with `zoomIn` on to the closest view of it.
  void MoveCameraToPosition(Vec3 position, bool zoomIn);
  void ResetCameraPositionAndZoomToMiddle();
  /// Glides to the full view from where the camera stands.
  void ZoomOutLearp();
  void ResetCameraPostionAndZoomWithEvent() { ZoomOutLearp(); }
  /// The middle of the full view, at once.
  void ReturnToDefault();

  Vec3 GetMainCamPos() const;
  Vec3 GetCenterOfTheScreenWorldPoint() const;
  float GetStartOrtographicSize() const { return startOrtographicSize; }
  bool isCameraMoving() const { return movingCamera; }
  Vec3 ClampBaseOnViewport(Vec3 position) const;
  /// The nearest x at which the full view can stand.
  float ClampToFullView(float x) const { return ClampAtSize({x, 0}, startOrtographicSize).x; }
  /// How far from the origin a view of that size can stand; negative when it is larger than the background.
  float getMaxXAtZero(float ortographicSize) const { return Slack(ortographicSize).x; }
  float getMaxYAtZero(float ortographicSize) const { return Slack(ortographicSize).y; }

  Ref<Camera> mainCam;
  /// `MoveCameraToPosition` is under way.
  bool movingCamera = false;

 private:
  /// The latest steps of a gesture, from which its glide takes its speed.
  template <class T>
  struct LastSteps {
    void Push(T step) { steps = {steps[1], steps[2], step}; }
    T Sum() const { return steps[0] + steps[1] + steps[2]; }
    std::array<T, 3> steps{T(0), T(0), T(0)};
  };

  void Awake() override { instance = this; }
  void Start() override;

  Vec3 Position() const;
  Vec2 Slack(float size) const;
  Vec2 ClampAtSize(Vec2 position, float size) const;
  bool CanZoomBothWays() const;
  void StopGlides();
  Routine Scrolling(Vec3 target);
  Routine ZoomVelocity(float speed);
  Routine MoveCameraToPosCor(Vec3 position, bool zoomIn);
  Routine GlideTo(Vec3 position, float size);

  float backgroundZ = 0;
  Ref<Node> leftFillScreen, rightFillScreen;
  float velocityScrolling = 1.8f;
  float minOrtographicSize = 3.9f;
  float zoomSpeed = 0.005f;  // size per pixel of pinch
  float zoomPen = 0.93f;     // what is left of the zoom's glide after each frame
  float velocityZoom = 8.18f;
  float cameraToHintPointSpeed = 0.75f;  // seconds

  float startOrtographicSize = 0;  // the full view
  Ref<BoxCollider> backgroundCollider;
  bool startMove = false;
  LastSteps<Vec3> deltaCamPosition;
  LastSteps<float> deltaZoom;
  Vec3 zoomInPosition{0};
  float timeHoldingInDragZone = 0;
  RoutineHandle moveCamToHintPointTempCor;
};

}  // namespace room
