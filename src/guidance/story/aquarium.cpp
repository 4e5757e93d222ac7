/*
 * Flies a fish from a start node to a target, frame by frame, until its arrival switches the node
 * off and so readies it for the next flight.
 */
#include "guidance/story/aquarium.h"

#include "platform/core/motion.h"
#include "platform/graphics/camera.h"

namespace guidance {
namespace {

constexpr float kArrivalDistance = 0.05f;
constexpr float kCaughtScale = 0.4f;
constexpr float kShrinkSpeed = 3;

}  // namespace

REGISTER(FishFromAquariumToCat) {
  FIELDS(targetTransform, initPositionIsGood, initialPosition, speed, canvasCamera, mainCamera);
}

REGISTER(AquariumSpineAnim) {
  FIELDS(initialPosition);
  OPERATIONS(MoveDown, ReturnToInitialPosition);
}

void FishFromAquariumToCat::OnEnable() {
  Vec3 start = initialPosition->Position();
  if (!initPositionIsGood) {
    // Passing through screen coordinates makes the start look the same to the other camera; the
    // fish keeps its own depth.
    start = {Vec2(mainCamera->ScreenToWorld(canvasCamera->WorldToScreen(start))), node().Position().z};
  }
  // The last flight left the node shrunk.
  node().SetLocalScale(Vec3(1));
  node().SetPosition(start);
}

void FishFromAquariumToCat::Update() {
  Motion::Note();
  const Vec3 target = targetTransform->Position();
  node().SetPosition(MoveTowards(node().Position(), target, speed * kDeltaTime));
  node().SetLocalScale(MoveTowards(node().LocalScale(), Vec3(kCaughtScale), kShrinkSpeed * kDeltaTime));
  // Arrival alone ends the flight, whatever the scale has reached.
  if (Distance(node().Position(), target) < kArrivalDistance) node().SetActive(false);
}

}  // namespace guidance
