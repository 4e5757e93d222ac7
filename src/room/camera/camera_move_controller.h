#pragma once

#include "game.h"

namespace platform {
class BoxCollider;
}

namespace room {

/// Pans and zooms the room's camera.
// PENDING: all movement.
class CameraMoveController final : public Component {
 public:
  static void Describe(Type<CameraMoveController>& type);

  static inline Ref<CameraMoveController> instance;
  static inline Static<bool> moveEnabled{true}, zoomEnabled;

  void Setup() { moveEnabled = true, zoomEnabled = true; }
  void SetupCameraForBackground(Ref<BoxCollider> /*background*/) {}
  void MoveBy(Vec3 /*delta*/) {}
  void StopMove() {}
  void SetZoomDirection(Vec3 /*point*/) {}
  void ChangeOrtographicSizeBy(float /*change*/) {}
  void StopZoom() {}
  void SetZoomEnabled(bool on) { zoomEnabled = on; }
  void CheckCameraMoveWithAssetDrag() {}
  void ResetCameraPostionAndZoomWithEvent() {}
  void ResetCameraPositionAndZoomToMiddle() {}
  void ReturnToDefault() {}

 private:
  void Awake() override { instance = this; }
};

}  // namespace room
