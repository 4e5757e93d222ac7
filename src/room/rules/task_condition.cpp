/*
 * Matches player events against one authored condition, counts the matches down, and broadcasts a
 * reaction when the condition completes or is undone. CheckCondition only compares; the two
 * methods built on it change the count and the completed flag, and return whether the event
 * matched, not whether it completed anything.
 */
#include "room/rules/task_condition.h"

#include "room/reactions/reaction_controller.h"
#include "room/rules/step_form.h"

namespace room {

REGISTER(TaskCondition) {
  FIELDS(conditionEvent, interactableNames, reactionID, amount, canBeUnfinished, showPointerHint, zoomCameraOnHint);
  type.Shorthand(&ExpandCondition);
  type.Require("a drop or stay names two objects, any other event one", [](const TaskCondition& condition) {
    return condition.interactableNames.Count() == (HasTarget(condition.conditionEvent) ? 2 : 1);
  });
  type.AfterLoad([](TaskCondition& condition) { condition.authoredAmount = condition.amount; });
}

bool HasTarget(ConditionEvent event) {
  using enum ConditionEvent;
  return event == DroppedOn || event == StayInTime || event == StayOnMove;
}

bool TaskCondition::CheckCondition(const PlayerEvent& event) const {
  const auto names = [&](int index, const std::string& name) {
    return interactableNames.HasIndex(index) && interactableNames[index] == name;
  };
  // An event without a target is judged by its first name alone. One with a target cannot match a
  // condition that holds a single name, since index 1 is missing.
  return conditionEvent == event.kind && names(0, event.name) && (!event.target || names(1, *event.target));
}

bool TaskCondition::CheckAndExecuteCondition(const PlayerEvent& event) {
  if (!CheckCondition(event)) return false;
  // With an amount of 3, two matches leave 2 and then 1; the third reaches 0 and completes it.
  if (--amount <= 0) ExecuteNormalActions();
  return true;
}

bool TaskCondition::CheckAndUndoneCondition(const PlayerEvent& event) {
  if (!CheckCondition(event)) return false;
  ExecuteUndoneActions();
  return true;
}

void TaskCondition::ExecuteNormalActions() {
  Log("Condition completed: {}", reactionID);
  completed = true;
  if (const auto reactions = ReactionController::instance) reactions->InvokeReaction(reactionID);
}

void TaskCondition::ExecuteUndoneActions() {
  Log("Condition undone: {}", reactionID);
  completed = false;
  // A single match completes it again, even if 3 were authored; Reset brings back the full count.
  amount = 1;
  if (const auto reactions = ReactionController::instance)
    reactions->InvokeReaction(reactionID, CompletionType::Undone);
}

void TaskCondition::Reset() {
  completed = false;
  amount = authoredAmount;
}

}  // namespace room
