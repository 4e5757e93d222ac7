#pragma once

#include "game.h"

namespace room {

class InteractableObject;
class InventoryObjectCollection;

/// Everything that things in the room and in the bar report. The rule engine hears all of it.
class InteractableObjectEvents final : public Component {
 public:
  static void Describe(Type<InteractableObjectEvents>& type);

  static inline Ref<InteractableObjectEvents> instance;

  using ObjectEvent = Event<Ref<InteractableObject>>;
  /// The thing that is moved, and its target, which may be empty.
  using PairEvent = Event<Ref<InteractableObject>, Ref<InteractableObject>>;
  using ItemEvent = Event<Ref<InventoryObjectCollection>>;

  ObjectEvent interactableClicked, interactableCollected, interactableSelected, interactableDeselected;
  ObjectEvent completeMinigame, skipMinigame, completeKeypad, zoomZoneOpened, objectShaken;
  /// A drop that is yet to be judged.
  PairEvent interactableDroppedOn;
  /// Raised by the rule engine, which takes the drop's condition first so that the bar sees the outcome.
  PairEvent dropIsGood;
  PairEvent interactableStayingInTime, interactableStayingOnMove;
  ItemEvent inventorySelect, inventoryDragStarted, assetCrafted;

 private:
  void Awake() override;
};

}  // namespace room
