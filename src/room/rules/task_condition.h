#pragma once

#include "game.h"

namespace room {

/// What a player can do, as the rules see it. `DroppedOn` and the two stays name the dragged object and its target.
enum class ConditionEvent {
  Clicked,
  Collected,
  Selected,
  Deselected,
  DroppedOn,
  StayInTime,
  StayOnMove,
  CompleteMiniGame,
  CompleteKeypad,
  OpenZoomZone,
  Shaken,
  MiniGameSkipped,
};

bool HasTarget(ConditionEvent event);

/// One thing the player did, and to which rule names.
struct PlayerEvent {
  ConditionEvent kind;
  std::string name;
  std::optional<std::string> target;
};

/// Waits for one kind of event on one named object, or a pair of them, a number of times.
struct TaskCondition {
  static void Describe(Type<TaskCondition>& type);

  /// Whether the event is the one it waits for, completed or not.
  bool CheckCondition(const PlayerEvent& event) const;
  /// Counts a matching event, and completes with the last one needed.
  bool CheckAndExecuteCondition(const PlayerEvent& event);
  bool CheckAndUndoneCondition(const PlayerEvent& event);
  void ExecuteNormalActions();
  void ExecuteUndoneActions();
  /// Back to how it was authored.
  void Reset();

  bool completed = false;
  ConditionEvent conditionEvent = ConditionEvent::Collected;
  List<std::string> interactableNames{""};
  std::string reactionID;        // broadcast when it completes and when it is undone
  int amount = 1;                // events still needed
  bool canBeUnfinished = false;  // once completed, a further matching event undoes it
  bool showPointerHint = true;
  bool zoomCameraOnHint = true;

 private:
  int authoredAmount = 1;
};

}  // namespace room
