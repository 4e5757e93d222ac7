/*
 * Derives a task's completion from its conditions and keeps the last result in `isCompleted`, so
 * that a change can be told from a repeat.
 */
#include "room/rules/single_task.h"

#include "guidance/hints/hint_manager.h"
#include "room/reactions/reaction_controller.h"

namespace room {

REGISTER(SingleTask) { FIELDS(taskName, zoomZone, reactionID, conditionLinkIsAnd, conditions); }

void SingleTask::CheckConditions() {
  // A task that stays completed is silent, while one that was undone and completes again
  // broadcasts again.
  const bool wasCompleted = std::exchange(isCompleted, AreAllConditionFinished());
  if (wasCompleted || !isCompleted) return;
  Log("Task completed: {}", taskName);
  if (const auto reactions = ReactionController::instance) return reactions->InvokeReaction(reactionID);
  LogError("<color=orange>TASKS CHANGED CALLED SINGLE TASK</color>");
  if (const auto hints = guidance::HintManager::instance) hints->TasksChanged(false);
}

bool SingleTask::AreAllConditionFinished() const {
  // Over no conditions, AND is true and OR is false.
  return conditionLinkIsAnd ? conditions.All(&TaskCondition::completed) : conditions.Any(&TaskCondition::completed);
}

void SingleTask::SetNotCompleted() {
  isCompleted = false;
  for (TaskCondition& condition : conditions) condition.completed = false;
}

}  // namespace room
