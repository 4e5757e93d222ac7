// Draggables that act while they touch something, not when they are let go.
#pragma once

#include "room/interactables/draggable_object.h"

namespace room {

class DropSpotObject;

/// Drops the moment it enters a drop spot.
class DroppableOnEnterObject final : public DraggableObject {
 public:
  static void Describe(Type<DroppableOnEnterObject>& type);

 private:
  void OnEnterTriggerInteractable(InteractableCollection& trigger) override;
};

/// Reports on entering a drop spot, and again every `repeatTime` seconds that it is kept there.
class StayingInTimeObject final : public DraggableObject {
 public:
  static void Describe(Type<StayingInTimeObject>& type);
  void MouseUp(Vec3 mousePosition, bool isClick) override;

 private:
  void OnEnterTriggerInteractable(InteractableCollection& trigger) override;
  void OnExitTriggerInteractable(InteractableCollection& trigger) override;
  void StayedInObject();

  float repeatTime = 0;  // negative: report once; 0: every frame
  Ref<DropSpotObject> currentDropSpotTrigger;
};

/// Reports on every step that it overlaps something.
class StayingOnMoveObject final : public DraggableObject {
 public:
  static void Describe(Type<StayingOnMoveObject>& type);

 private:
  void OnStayTriggerInteractable(InteractableCollection& trigger) override;

  float minimumTimeBetweenMoves = 0;
  float timeOfLastMove = 0;
  Ref<DropSpotObject> currentDropSpotTrigger;
};

/// Raises events as it enters and leaves named things.
class OnEnterExitInteractable final : public DraggableObject {
 public:
  static void Describe(Type<OnEnterExitInteractable>& type);

  struct TriggerEvent {
    static void Describe(Type<TriggerEvent>& type);
    std::string interactableName;
    Event<> onEnterTrigger, onExitTrigger;
  };

 private:
  void OnEnterTriggerInteractable(InteractableCollection& trigger) override;
  void OnExitTriggerInteractable(InteractableCollection& trigger) override;
  void RaiseFor(const InteractableCollection& trigger, Event<> TriggerEvent::* event);

  List<TriggerEvent> triggerEvents;
};

}  // namespace room
