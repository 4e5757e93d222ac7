#pragma once

#include "room/levels/single_level.h"

namespace room {

class InteractableObject;
class InventoryObjectCollection;

/// The rule engine: it offers what the player does to the open conditions of the level.
class SingleLevelController final : public Component {
 public:
  static void Describe(Type<SingleLevelController>& type);
  static inline Ref<SingleLevelController> instance;
  static inline Static<Shared<SingleLevel>> staticLevel;
  /// Set by code that collects an item itself: the next collected item does not fly to the bar.
  static inline Static<bool> autoCollect;
  /// The last match was a non-flow condition, so the bar keeps the dropped item.
  static inline Static<bool> isCurrentConditionNonFlow;

  /// Feeds the first open condition that matches, else undoes the first that can be undone.
  bool CheckAndExecuteCondition(ConditionEvent condition, std::string name, std::optional<std::string> target = {});
  /// Whether the event would match. No condition changes.
  bool CheckCondition(ConditionEvent condition, std::string name, std::optional<std::string> target = {});
  bool IsDropGood(Ref<InteractableObject> dropped, Ref<InteractableObject> target);
  bool IsCollectibleValid(Ref<InteractableObject> object);

  /// Lets completed tasks and collections broadcast, and opens the stages that follow.
  void RefreshTaskCollection();
  void ResetLevelStats();
  /// Starts the rules of `level` from the beginning.
  void Setup();
  void LevelWillBeSwitched();

  /// Returns the camera to its start, unless a zoom zone is open.
  void ResetCameraPosition();
  /// The bar ended the selection by itself.
  void AutoDeselectInvoked();
  /// The character has entered the exit: "Finish level" follows after `endTime` seconds, once per level.
  void GuyWentIntoLoo(float endTime);

  Shared<SingleLevel> level;

 private:
  void Awake() override { instance = this; }
  void Start() override;

  const List<Shared<TaskCollection>>& Collections() const;
  bool Offer(ConditionEvent condition, Ref<InteractableObject> object);
  void OnClicked(Ref<InteractableObject> object);
  void OnCollected(Ref<InteractableObject> object);
  void OnDropped(Ref<InteractableObject> dropped, Ref<InteractableObject> target);
  void OnStay(ConditionEvent condition, Ref<InteractableObject> dragged, Ref<InteractableObject> target);
  void OnMinigameCompleted(Ref<InteractableObject> object);
  void OnInventorySelect(Ref<InventoryObjectCollection> item);
  void OnInventoryDragStarted(Ref<InventoryObjectCollection> item);
  void PutAway(Node& dropped) const;
  void OfferItem(ConditionEvent condition, Ref<InventoryObjectCollection> item);
  void EndSelection();
  Routine FinishingLevel(float endTime);

  Vec3 disabledPositionOffset{100, 100, 0};  // how far a dropped object is put away
  Ref<InventoryObjectCollection> selectedInventoryItem;
  bool finishingLevelCoroutine = false;
  RoutineHandle coroutineFinishingLevel;
};

}  // namespace room
