#pragma once

#include "room/rules/single_task.h"

namespace room {

struct TaskCollection;

/// Another collection of the same level, which data gives by name.
struct TaskLink {
  static void Describe(Type<TaskLink>& type);

  std::string name;
  TaskCollection* collection = nullptr;  // owned by the level, which sets it
};

struct AutoFinishTasks {
  static void Describe(Type<AutoFinishTasks>& type);

  TaskLink autoFinishTask;
  bool stayActive = false;  // it only stops being hinted at
};

/// One stage of a room. It takes events while its dependencies are finished and its own tasks are not.
struct TaskCollection {
  static void Describe(Type<TaskCollection>& type);

  /// Works `isFinished` and `isActive` out anew from the tasks and dependencies.
  void CheckTasks();
  bool AreDependantTasksFinished() const;
  /// An automatic finish broadcasts nothing.
  void FinishTask(bool isAuto);
  void FinishAutoTasks();
  /// Active, and otherwise as it was authored.
  void Reset();

  std::string taskCollectionName;
  std::string reactionID;
  List<SingleTask> tasks;
  bool isActive = false;
  bool isFinished = false;
  /// Side effects of the stage: they complete no task, get no hint and use up no item.
  List<TaskCondition> nonFlowConditions;
  bool taskDependencyIsAnd = true;
  List<TaskLink> dependentTasks;
  List<AutoFinishTasks> autoFinishTasks;
  int hintGroup = 0;  // one hint pays for the whole group
  bool skipHint = false;

 private:
  bool authoredSkipHint = false;
  const TaskCollection* finishedBy = nullptr;  // the collection that finished this one automatically
};

}  // namespace room
