#pragma once

#include "room/interactables/path/simple_rotatable_object.h"

namespace room {

/// A launcher that is aimed by turning, and on release shoots a copy of its projectile at its anchor.
class TargetShootingObject final : public SimpleRotatableObject {
 public:
  static void Describe(Type<TargetShootingObject>& type);

  void MouseDown(Vec3 mousePosition) override;
  void MouseUp(Vec3 mousePosition, bool isClick) override;

 private:
  struct ShootingSystem {
    Ref<Node> ammoObject;
    Vec3 targetPosition;
  };

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void InstantiateProjectile();

  Ref<Node> objectToShoot, anchor;
  float speed = 0;  // world units a second
  float delayBetweenTwoShots = 0, instantiateDelay = 0, fireEventDelay = 0;
  Event<> targetingStarted, fired;

  List<ShootingSystem> ammoObjects;
  float timeOfLastShot = 0;
  Vec3 startingPosition{0};
  Rotation startingQuaternion;
  bool isSet = false;
};

}  // namespace room
