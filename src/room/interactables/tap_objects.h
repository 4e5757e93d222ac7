// The things that do no more than report.
#pragma once

#include "room/interactables/clickable_object.h"

namespace room {

/// Reports a tap. On an item's room copy it falls silent once the item is pulled out of the bar.
class ClickEventObject final : public ClickableObject {
 public:
  static void Describe(Type<ClickEventObject>& type);
};

/// Reports a tap on a drop spot.
class DropSpotClickableObject final : public ClickableObject {
 public:
  static void Describe(Type<DropSpotClickableObject>& type);
};

/// Each tap selects or deselects it.
class SelectableObject final : public ClickableObject {
 public:
  static void Describe(Type<SelectableObject>& type);
  void InteractableClicked() override;

 private:
  bool selected = false;
};

/// Reports whenever the player shakes the room.
class ShakeObject final : public InteractableObject {
 public:
  static void Describe(Type<ShakeObject>& type);

 private:
  void Start() override;
};

}  // namespace room
