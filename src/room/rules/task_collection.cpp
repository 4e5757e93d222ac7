/*
 * Decides from its tasks and dependencies whether a stage is open or finished, broadcasts its
 * reaction on finishing, and can finish other stages along with it. CheckTasks drives the rest: it
 * reads the isFinished flags of the collections it depends on, and through FinishAutoTasks it
 * writes the state of the ones it closes. Those remember it in finishedBy, so their own checks
 * leave them closed while it stays finished.
 */
#include "room/rules/task_collection.h"

#include "room/reactions/reaction_controller.h"

namespace room {

REGISTER(TaskLink) {
  FIELDS(name);
  type.Shorthand("name");
}

REGISTER(AutoFinishTasks) {
  FIELDS(autoFinishTask, stayActive);
  type.Shorthand("autoFinishTask");
}

REGISTER(TaskCollection) {
  FIELDS(taskCollectionName, reactionID, tasks, nonFlowConditions, taskDependencyIsAnd, dependentTasks, autoFinishTasks,
         hintGroup, skipHint);
  // FinishAutoTasks overwrites skipHint, so Reset needs the loaded value.
  type.AfterLoad([](TaskCollection& collection) { collection.authoredSkipHint = collection.skipHint; });
}

void TaskCollection::CheckTasks() {
  if (finishedBy && !finishedBy->isFinished) finishedBy = nullptr;
  if (finishedBy && !tasks.empty()) return;  // its cleared tasks would open it again

  if (tasks.empty()) {
    if (!AreDependantTasksFinished()) return;
    FinishAutoTasks();
    FinishTask(false);
  } else if (tasks.All(&SingleTask::isCompleted)) {
    FinishTask(false);
    FinishAutoTasks();
    isActive = false;
  } else {
    isFinished = false;
    isActive = AreDependantTasksFinished();
  }
}

bool TaskCollection::AreDependantTasksFinished() const {
  // A link whose collection is not set counts as unfinished.
  const auto finished = [](const TaskLink& link) { return link.collection && link.collection->isFinished; };
  return taskDependencyIsAnd ? dependentTasks.All(finished) : dependentTasks.Any(finished);
}

void TaskCollection::FinishTask(bool isAuto) {
  // The exchange keeps repeated checks from broadcasting again. CheckTasks clears the flag once a
  // task is open again, so a later finish is announced anew.
  if (std::exchange(isFinished, true)) return;
  Log("Finished!");
  if (!isAuto && ReactionController::instance) ReactionController::instance->InvokeReaction(reactionID);
}

void TaskCollection::FinishAutoTasks() {
  for (const AutoFinishTasks& link : autoFinishTasks) {
    TaskCollection* other = link.autoFinishTask.collection;
    if (!other) continue;
    other->skipHint = true;
    if (link.stayActive) continue;
    other->FinishTask(true);
    other->finishedBy = this;
    other->isActive = false;
    for (SingleTask& task : other->tasks) task.SetNotCompleted();
  }
}

void TaskCollection::Reset() {
  isActive = true;
  isFinished = false;
  finishedBy = nullptr;
  skipHint = authoredSkipHint;
  for (SingleTask& task : tasks) {
    task.isCompleted = false;
    for (TaskCondition& condition : task.conditions) condition.Reset();
  }
  for (TaskCondition& condition : nonFlowConditions) condition.Reset();
}

}  // namespace room
