/*
 * Launches clones of `objectToShoot` towards the anchor when the aiming finger lifts. The release
 * schedules the shot and the `fired` event on separate delays; `InstantiateProjectile` then lists
 * the clone with its target, and `Update` flies it there and destroys it on arrival.
 */
#include "room/interactables/path/target_shooting_object.h"

#include "platform/core/motion.h"
namespace room {

// Compared with a squared length, so a shot arrives within 0.1 units.
constexpr float kArrivalSquaredDistance = 0.01f;

REGISTER(TargetShootingObject) {
  type.Base<SimpleRotatableObject>();
  FIELDS(objectToShoot, anchor, speed, delayBetweenTwoShots, instantiateDelay, fireEventDelay, targetingStarted, fired);
  type.Require("a launcher needs objectToShoot, anchor and a speed above 0", [](const TargetShootingObject& launcher) {
    return launcher.objectToShoot && launcher.anchor && launcher.speed > 0;
  });
}

void TargetShootingObject::OnEnable() {
  // The first enabling records the pose, and later ones restore it, undoing the player's aim.
  if (std::exchange(isSet, true)) {
    node().SetPosition(startingPosition);
    node().SetWorldRotation(startingQuaternion);
  } else {
    startingPosition = node().Position();
    startingQuaternion = node().WorldRotation();
  }
}

// Nothing would move its shots any more.
void TargetShootingObject::OnDisable() {
  CancelCalls("InstantiateProjectile");
  for (const ShootingSystem& shot : std::exchange(ammoObjects, {})) Destroy(shot.ammoObject);
}

void TargetShootingObject::MouseDown(Vec3 mousePosition) {
  SimpleRotatableObject::MouseDown(mousePosition);
  targetingStarted.Raise();
}

void TargetShootingObject::MouseUp(Vec3 /*mousePosition*/, bool /*isClick*/) {
  // The pause counts from the moment the last projectile was made, not from the release that
  // ordered it.
  if (Time::Real() - timeOfLastShot <= delayBetweenTwoShots || !IsActiveAndEnabled()) return;
  CallAfter(instantiateDelay, [this] { InstantiateProjectile(); }, "InstantiateProjectile");
  CallAfter(fireEventDelay, [this] { fired.Raise(); });
}

void TargetShootingObject::InstantiateProjectile() {
  timeOfLastShot = Time::Real();
  const Ref<Node> projectile = Clone(*objectToShoot);
  projectile->SetPosition(objectToShoot->Position());
  projectile->SetWorldRotation(objectToShoot->WorldRotation());
  // Activated explicitly, so the object it is cloned from may itself stay hidden.
  projectile->SetActive(true);
  // The target is fixed here: a shot in flight does not follow an anchor that moves.
  ammoObjects.push_back({projectile, anchor->Position()});
}

void TargetShootingObject::Update() {
  for (const auto& [projectile, target] : List(ammoObjects)) {
    // A projectile may have been destroyed elsewhere during its flight; its empty entry is skipped
    // here and removed after the loop.
    if (!projectile) continue;
    Motion::Note();
    projectile->SetPosition(MoveTowards(projectile->Position(), target, speed * kDeltaTime));
    if (SqrLength(projectile->Position() - target) >= kArrivalSquaredDistance) continue;
    Log("Miss");
    projectile->SetActive(false);
    Destroy(projectile);
  }
  ammoObjects.RemoveIf([](const ShootingSystem& shot) { return !shot.ammoObject; });
}

}  // namespace room
