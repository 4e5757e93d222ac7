/*
 * Turns player events into progress of the level's tasks. An event becomes a `PlayerEvent`,
 * `FindMatch` compares it with the conditions in rule order, and at most one condition takes it.
 * Tasks and collections react in a separate step, `RefreshTaskCollection`, which has to follow the
 * event. `CheckCondition` searches without feeding anything, so a drop can be judged before it is
 * applied. `isCurrentConditionNonFlow` carries the kind of the match to other code and must be up
 * to date before `dropIsGood` is raised.
 */
#include "room/rules/single_level_controller.h"

#include "room/camera/camera_move_controller.h"
#include "room/interactables/draggable_on_drop_object.h"
#include "room/interactables/droppable_object.h"
#include "room/interactables/interactable_object_events.h"
#include "room/interactables/interaction_controller.h"
#include "room/interactables/markers.h"
#include "room/inventory/asset_bar.h"
#include "room/inventory/inventory_object_collection.h"
#include "room/reactions/reaction_controller.h"
#include "room/zoom/zoom_zone_controller.h"
#include "services/game_services/game_services_controller.h"

namespace room {
namespace {

using enum ConditionEvent;

// How much of the level a search covers. Undoing looks further than completing does, since a
// condition to undo may lie in a task or collection that is already finished.
enum class Among {
  Open,   // the incomplete tasks and the non-flow conditions of active, unfinished collections
  All,    // everything
  Tasks,  // every task, but no non-flow condition
};

// The result of a search. `condition` points into the level's own data, so the caller changes the
// rule itself through it; null means that nothing matched.
struct Match {
  TaskCondition* condition = nullptr;
  bool nonFlow = false;

  explicit operator bool() const { return condition != nullptr; }
};

/// The first condition, in rule order, that waits for `event` and passes `test`.
Match FindMatch(const List<Shared<TaskCollection>>& collections, const PlayerEvent& event, Among among,
                bool (*test)(const TaskCondition&)) {
  const auto fits = [&](const TaskCondition& condition) { return test(condition) && condition.CheckCondition(event); };
  for (const auto& collection : collections) {
    if (among == Among::Open && (collection->isFinished || !collection->isActive)) continue;
    for (SingleTask& task : collection->tasks) {
      if (among == Among::Open && task.isCompleted) continue;
      if (TaskCondition* condition = task.conditions.Find(fits)) return {condition};
    }
    // The tasks of a collection are searched before its non-flow conditions, so a task wins when
    // both wait for the same event.
    if (among == Among::Tasks) continue;
    if (TaskCondition* condition = collection->nonFlowConditions.Find(fits)) return {condition, true};
  }
  return {};
}

bool IsOpen(const TaskCondition& condition) { return !condition.completed; }
bool IsUndoable(const TaskCondition& condition) { return condition.completed && condition.canBeUnfinished; }
bool IsOpenOrUndoable(const TaskCondition& condition) { return IsOpen(condition) || IsUndoable(condition); }

// Either component can veto the deselection with its flag; a node that has neither allows it.
bool DeselectsOnDrop(const Node& dropped) {
  const auto droppable = dropped.Get<DroppableObject>();
  const auto draggable = dropped.Get<DraggableOnDropObject>();
  return (!droppable || droppable->deselectAllOnDrop) && (!draggable || draggable->deselectAllOnDrop);
}

}  // namespace

REGISTER(SingleLevelController) {
  FIELDS(level, disabledPositionOffset);
  OPERATIONS(RefreshTaskCollection, ResetLevelStats, Setup, ResetCameraPosition, GuyWentIntoLoo);
}

void SingleLevelController::Start() {
  using Object = Ref<InteractableObject>;
  // Builds a handler for events that need just an offer and a refresh. The inner lambda copies its
  // captures because it runs after `Start` has returned, so `success` must point to text that
  // lives on, such as a literal.
  const auto offerAndRefresh = [this](ConditionEvent condition, const char* success) {
    return [=, this](Object object) {
      if (Offer(condition, object)) Log("{}", success);
      RefreshTaskCollection();
    };
  };

  InteractableObjectEvents& events = *InteractableObjectEvents::instance;
  events.interactableClicked.Add(this, &SingleLevelController::OnClicked);
  events.interactableCollected.Add(this, &SingleLevelController::OnCollected);
  events.interactableSelected.Add(this, [](Object object) { Log("Selected? + {}", object->node().name); });
  events.interactableDeselected.Add(this, [](Object object) { Log("Deselect? + {}", object->node().name); });
  events.interactableDroppedOn.Add(this, &SingleLevelController::OnDropped);
  events.interactableStayingInTime.Add(this, [this](Object a, Object b) { OnStay(StayInTime, a, b); });
  events.interactableStayingOnMove.Add(this, [this](Object a, Object b) { OnStay(StayOnMove, a, b); });
  events.completeMinigame.Add(this, &SingleLevelController::OnMinigameCompleted);
  events.skipMinigame.Add(this, offerAndRefresh(MiniGameSkipped, "Minigame skip condition completed"));
  events.completeKeypad.Add(this, offerAndRefresh(CompleteKeypad, "Keypad condition completed"));
  events.zoomZoneOpened.Add(this, offerAndRefresh(OpenZoomZone, "<color=cyan> Zoomzoneopened </color>"));
  events.objectShaken.Add(this, [this](Object object) {
    if (Offer(Shaken, object)) Log("SCan shake object");
  });
  events.inventorySelect.Add(this, &SingleLevelController::OnInventorySelect);
  events.inventoryDragStarted.Add(this, &SingleLevelController::OnInventoryDragStarted);
  Setup();
}

// Falls back to a shared empty list, so callers can loop without checking whether a level is set.
const List<Shared<TaskCollection>>& SingleLevelController::Collections() const {
  static const List<Shared<TaskCollection>> kNone;
  return level ? level->taskCollection : kNone;
}

// Completing goes before undoing. When `key` is dropped on `door`, the open tasks are searched for
// an uncompleted condition first; only if none waits for this drop is a completed one with
// `canBeUnfinished` taken back, wherever in the level it lies.
bool SingleLevelController::CheckAndExecuteCondition(ConditionEvent condition, std::string name,
                                                     std::optional<std::string> target) {
  if (!target) Log("CheckAndExecuteCondition: {}>>{}", EnumName(condition), name);
  const PlayerEvent event{condition, std::move(name), std::move(target)};
  // Cleared before the condition runs, so code it sets off does not read the result of the
  // previous event. The new result is stored once the condition is done.
  isCurrentConditionNonFlow = false;

  Match match = FindMatch(Collections(), event, Among::Open, IsOpen);
  if (match) {
    match.condition->CheckAndExecuteCondition(event);
  } else if ((match = FindMatch(Collections(), event, Among::All, IsUndoable))) {
    match.condition->CheckAndUndoneCondition(event);
  }
  isCurrentConditionNonFlow = match.nonFlow;
  return bool(match);
}

// With a target, an undoable condition also matches in tasks that are already completed, and
// `isCurrentConditionNonFlow` keeps its value. Without a target, only the open part of the level
// is searched and the flag takes the result.
bool SingleLevelController::CheckCondition(ConditionEvent condition, std::string name,
                                           std::optional<std::string> target) {
  const PlayerEvent event{condition, std::move(name), std::move(target)};
  const Match match = FindMatch(Collections(), event, Among::Open, IsOpenOrUndoable);
  if (event.target) return match || FindMatch(Collections(), event, Among::Tasks, IsUndoable);
  isCurrentConditionNonFlow = match.nonFlow;
  return bool(match);
}

// A drop on nothing has a null target and is refused here, before the names are read.
bool SingleLevelController::IsDropGood(Ref<InteractableObject> dropped, Ref<InteractableObject> target) {
  if (!dropped || !target) return false;
  if (CheckCondition(DroppedOn, dropped->GetInteractableName(), target->GetInteractableName())) return true;
  Log("Drop is not good: {} {}", dropped->node().name, target->node().name);
  return false;
}

bool SingleLevelController::IsCollectibleValid(Ref<InteractableObject> object) {
  return CheckCondition(Collected, object->GetInteractableName());
}

void SingleLevelController::RefreshTaskCollection() {
  Log("RefreshTaskCollection");
  for (const auto& collection : Collections()) {
    // Tasks go before their collection, so `isCompleted` is current by the time the collection is
    // checked.
    for (SingleTask& task : collection->tasks) task.CheckConditions();
    collection->CheckTasks();
  }
  // Once more, for a collection that waits for a later one.
  for (const auto& collection : Collections()) collection->CheckTasks();
}

void SingleLevelController::ResetLevelStats() {
  for (const auto& collection : Collections()) collection->Reset();
}

// The reset has to come first, or the refresh would work on the progress of an earlier run.
void SingleLevelController::Setup() {
  ResetLevelStats();
  RefreshTaskCollection();
}

void SingleLevelController::ResetCameraPosition() {
  if (ZoomZoneController::instance && ZoomZoneController::instance->isSomethingOpened()) return;
  if (const auto camera = CameraMoveController::instance) camera->ResetCameraPostionAndZoomWithEvent();
}

bool SingleLevelController::Offer(ConditionEvent condition, Ref<InteractableObject> object) {
  return CheckAndExecuteCondition(condition, object->GetInteractableName());
}

void SingleLevelController::OnClicked(Ref<InteractableObject> object) {
  if (Offer(Clicked, object)) {
    Log("Click good ");
    ResetCameraPosition();
  }
  RefreshTaskCollection();
}

void SingleLevelController::OnCollected(Ref<InteractableObject> object) {
  Log("{} collected!", object->node().name);
  if (Offer(Collected, object)) {
    if (!*autoCollect && AssetBar::instance) AssetBar::instance->MoveToAssetbar(object);
    if (const auto games = services::GameServicesController::instance) games->ItemCollected();
    ResetCameraPosition();
  }
  // Cleared even if no condition took the item, so the flag covers one collected item and no more.
  autoCollect = false;
  RefreshTaskCollection();
}

void SingleLevelController::OnDropped(Ref<InteractableObject> dropped, Ref<InteractableObject> target) {
  Log("InteractableDropped {} on {}", dropped->node().name, target ? target->node().name : "nothing");
  // Judged before the event is fed, since feeding it can complete the very condition that makes
  // the drop good.
  const bool good = IsDropGood(dropped, target);
  PutAway(dropped->node());
  // A good drop implies that both references are set, so the target's name can be read without
  // another check.
  if (good) {
    // Before the bar hears of the drop, since it asks whether the condition was a non-flow one.
    CheckAndExecuteCondition(DroppedOn, dropped->GetInteractableName(), target->GetInteractableName());
    InteractableObjectEvents::instance->dropIsGood.Raise(dropped, target);
    ResetCameraPosition();
    if (AssetBar::instance && DeselectsOnDrop(dropped->node())) AssetBar::instance->Deselect(true, true);
  }
  RefreshTaskCollection();
}

// An object with a `DraggableOnDropObject` stays as it is unless `disableOnDrop` is set; others
// are switched off. With the default offset, one at (2, 3, 0) first moves to (102, 103, 0), unless
// it has `DontMoveDroppable`.
void SingleLevelController::PutAway(Node& dropped) const {
  const auto draggable = dropped.Get<DraggableOnDropObject>();
  if (draggable && !draggable->disableOnDrop) return;
  if (!dropped.Get<DontMoveDroppable>()) dropped.SetPosition(dropped.Position() + disabledPositionOffset);
  dropped.SetActive(false);
}

// If either object is missing nothing is offered, but the rules are still refreshed.
void SingleLevelController::OnStay(ConditionEvent condition, Ref<InteractableObject> dragged,
                                   Ref<InteractableObject> target) {
  if (dragged && target) {
    CheckAndExecuteCondition(condition, dragged->GetInteractableName(), target->GetInteractableName());
  }
  RefreshTaskCollection();
}

void SingleLevelController::OnMinigameCompleted(Ref<InteractableObject> object) {
  if (Offer(CompleteMiniGame, object)) {
    Log("Minigame condition completed");
    // Reported only when a condition took the event, so a minigame that no rule waits for is not
    // counted.
    if (const auto games = services::GameServicesController::instance) games->MiniGameCompleted();
  }
  RefreshTaskCollection();
}

// The counterpart of `Offer` for inventory items. It does not refresh, so several offers can share
// one refresh after them.
void SingleLevelController::OfferItem(ConditionEvent condition, Ref<InventoryObjectCollection> item) {
  if (CheckAndExecuteCondition(condition, item->GetInteractableName())) {
    Log("{} condition completed", EnumName(condition));
  }
}

void SingleLevelController::EndSelection() {
  // The field is emptied before the offers, so code they set off already sees no selection, and a
  // second call does nothing.
  const auto item = std::exchange(selectedInventoryItem, {});
  if (!item) return;
  OfferItem(Deselected, item);
  OfferItem(Clicked, item);
}

void SingleLevelController::OnInventorySelect(Ref<InventoryObjectCollection> item) {
  Log("InventorySelect? + {}", item->node().name);
  // Must be read before `EndSelection` empties the field. With A selected, choosing B offers
  // Deselected A, Clicked A, Selected B and Clicked B; choosing A again offers just the first two.
  const bool wasSelected = selectedInventoryItem == item;
  EndSelection();
  if (!wasSelected) {
    selectedInventoryItem = item;
    OfferItem(Selected, item);
    OfferItem(Clicked, item);
  }
  RefreshTaskCollection();
}

void SingleLevelController::OnInventoryDragStarted(Ref<InventoryObjectCollection> item) {
  // Dragging the selected item keeps it selected, while dragging another one ends the current
  // selection first.
  if (selectedInventoryItem != item) EndSelection();
  InteractionController::instance->StartDraggingFromInventory(item);
}

void SingleLevelController::AutoDeselectInvoked() {
  EndSelection();
  RefreshTaskCollection();
}

void SingleLevelController::GuyWentIntoLoo(float endTime) {
  // The exchange returns the old flag while setting it, so repeated calls are ignored until
  // `LevelWillBeSwitched` clears it. The end of the routine does not clear it.
  if (std::exchange(finishingLevelCoroutine, true)) return;
  coroutineFinishingLevel = StartRoutine(FinishingLevel(endTime));
}

void SingleLevelController::LevelWillBeSwitched() {
  finishingLevelCoroutine = false;
  coroutineFinishingLevel.Stop();  // or the room that was left would finish the new one
}

Routine SingleLevelController::FinishingLevel(float endTime) {
  co_await Seconds(endTime);
  ReactionController::instance->hint.Raise(kFinishLevel, CompletionType::Normal);
}

}  // namespace room
