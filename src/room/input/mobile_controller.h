#pragma once

#include "room/input/controller.h"

namespace platform {
struct Touch;
}

namespace room {

/// One finger presses, holds and releases; two pinch. The hub blocks input by switching this one's node off.
class MobileController final : public Controller {
 public:
  static void Describe(Type<MobileController>& type);

  void PanMove() override;
  void ForceRelease() override;
  void ForceReleaseZero() override;

 private:
  void Update() override;
  void OnDisable() override;
  void OnBackground(bool inBackground) override;

  /// These two answer false when the rest of the frame is to be ignored.
  bool ReadFingers();
  bool Pinch(const Touch& first, const Touch& second);
  void FollowFinger(const Touch& touch);
  void Release(Vec2 position);

  Vec2 fingerPosition{0};  // of the first finger, as last read
  Vec2 heldPosition{0};    // of the last holding frame
  bool fingerPressed = false;
  bool isZooming = false;
  bool zoomStoped = false;  // one of the two fingers has lifted
  float distance = 0;       // between the fingers, in pixels
  Vec3 panAnchor{0};        // none while x and y are 0
};

}  // namespace room
