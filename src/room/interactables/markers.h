// Components that only tell others how to treat their node.
#pragma once

#include "room/interactables/interactable_object.h"

namespace room {

/// Shifts the point at which the hint hand shows this thing: by default to the middle of its collider.
struct InteractablePivotOffset final : Component {
  static void Describe(Type<InteractablePivotOffset>& type);
  Vec2 pivotOffset{0};
};

/// This sprite keeps its own material when its item is dragged out of the bar.
struct SkipAddingDragMaterial final : Component {
  static void Describe(Type<SkipAddingDragMaterial>& type);
};

/// After a drop the rule engine hides this thing where it is, without moving it aside.
struct DontMoveDroppable final : Component {
  static void Describe(Type<DontMoveDroppable>& type);
};

/// A target for a launcher's shots.
struct TargetSpotObject final : InteractableObject {
  static void Describe(Type<TargetSpotObject>& type);
};

/// Takes swipes, and so keeps them from panning the room. It reports nothing.
struct SwipeObject final : InteractableObject {
  static void Describe(Type<SwipeObject>& type);
};

}  // namespace room
