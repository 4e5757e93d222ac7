// What the things that are dropped, and the spots they are dropped on, have in common.
#pragma once

#include "room/interactables/interactable_object.h"

namespace room {

/// What happens when the named other party is entered or left.
struct TriggerEvents {
  static void Describe(Type<TriggerEvents>& type);

  std::string interactableName;
  std::string onEnterReactionID, onExitReactionID;  // a `DroppableObject` broadcasts these
  Event<> onTriggerEnter, onTriggerExit;            // all others raise these
};

/// Raises the enter or exit event of every entry for that name.
void RaiseTriggerEvents(const List<TriggerEvents>& entries, std::string_view interactableName, bool enter);

/// While a close-up view is open, only what is in the top one can be dropped on.
bool IsInReach(const InteractableCollection& trigger);

/// Drops `dropped` on the first of `targets` that the rules accept. False when they accept none.
bool DropOnFirstAccepting(InteractableObject& dropped, List<Ref<InteractableCollection>> targets);

/// When `trigger` is a drop spot, lets first the spot and then `mover` fire their entries for each other.
void ExchangeTriggerEvents(const InteractableObject& mover, const InteractableCollection& trigger, bool enter,
                           const std::function<void(std::string_view spotName)>& checkMover);

}  // namespace room
