#pragma once

#include "game.h"
#include "room/rules/task_condition.h"

namespace room {
class InteractableCollection;
class InventoryObjectCollection;
}  // namespace room

namespace guidance {

// PENDING: the pointing hand.
class HintHandController : public Component {
 public:
  static void Describe(Type<HintHandController>& type);
  static inline Ref<HintHandController> instance;

  void Setup() {}
  void LevelFinished() {}
  void StopHint() {}
  void ShowHint(room::ConditionEvent, const List<std::string>& /*interactableNames*/) {}
  void ShowPointerClickOnPosition(Ref<Node> /*posObject*/, bool /*loop*/, bool /*ui*/) {}
  Routine HandCollectedAnimation(Vec3 /*newPos*/) { return {}; }
  void AddInteractableCollection(Ref<room::InteractableCollection> collection) {
    interactableCollections.push_back(collection);
  }
  void RemoveInteractableCollection(Ref<room::InteractableCollection> collection) {
    interactableCollections.Remove(collection);
  }
  void AddInventoryCollection(Ref<room::InventoryObjectCollection> collection) {
    inventoryCollections.push_back(collection);
  }
  void RemoveInventoryCollection(Ref<room::InventoryObjectCollection> collection) {
    inventoryCollections.Remove(collection);
  }

  List<Ref<room::InteractableCollection>> interactableCollections;
  List<Ref<room::InventoryObjectCollection>> inventoryCollections;

 private:
  void Awake() override { instance = this; }
};

}  // namespace guidance
