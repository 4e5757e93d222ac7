// The aquarium that keeps the menu's cat company.
#pragma once

#include "game.h"

namespace platform {
class Camera;
}

namespace guidance {

/// Each time its node is switched on it flies to the cat, shrinking, and switches its node off.
class FishFromAquariumToCat final : public Component {
 public:
  static void Describe(Type<FishFromAquariumToCat>& type);

 private:
  void OnEnable() override;
  void Update() override;

  Ref<Node> targetTransform;
  bool initPositionIsGood = true;  // else the start is seen by `canvasCamera`, and the fish by `mainCamera`
  Ref<Node> initialPosition;
  float speed = 10;  // world units a second
  Ref<Camera> canvasCamera, mainCamera;
};

/// Lowers its node by one unit, and puts it back.
class AquariumSpineAnim final : public Component {
 public:
  static void Describe(Type<AquariumSpineAnim>& type);

  void MoveDown() { node().SetLocalPosition(initialPosition + Vec3(0, -1, 0)); }
  void ReturnToInitialPosition() { node().SetLocalPosition(initialPosition); }

 private:
  Vec3 initialPosition{0};
};

}  // namespace guidance
