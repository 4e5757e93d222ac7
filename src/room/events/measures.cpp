/*
 * Takes measures from sprites and interface rectangles: a tracker places itself on a sprite's
 * corner each frame and keeps the extremes of its drift, and a collider takes over its rectangle
 * once.
 */
#include "room/events/measures.h"

#include "platform/graphics/sprite_renderer.h"
#include "platform/physics/collider.h"
#include "platform/ui/ui_rect.h"

namespace room {

REGISTER(WorldPointTracker) { FIELDS(sprite, corner, startPosition, worldPosition, maxMovement, minMovement); }

void WorldPointTracker::Start() {
  // Placed first, so that drift is counted from the corner itself.
  Place();
  startPosition = worldPosition;
}

void WorldPointTracker::Update() {
  Place();
  const Vec3 strayed(Vec2(worldPosition - startPosition), 0);
  // From zero, drifts of 0.3 and then -0.1 in x leave a maximum of 0.3 and a minimum of -0.1.
  maxMovement = glm::max(maxMovement, strayed);
  minMovement = glm::min(minMovement, strayed);
}

void WorldPointTracker::Place() {
  const bool right = corner == Corner::top_right || corner == Corner::bot_right;
  const bool top = corner == Corner::top_right || corner == Corner::top_left;
  const Vec2 half = sprite->Size() * Vec2(sprite->node().WorldScale()) * 0.5f;
  worldPosition = sprite->node().Position() + Vec3(right ? half.x : -half.x, top ? half.y : -half.y, 0);
  node().SetPosition(worldPosition);
}

REGISTER(BoxColliderSizeRectangle) {}

void BoxColliderSizeRectangle::Start() {
  const Rect rect = Get<UiRect>()->LocalRect();
  BoxCollider& box = *Get<BoxCollider>();
  box.size = rect.Size();
  box.center = rect.Center();
}

}  // namespace room
