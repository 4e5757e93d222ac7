#pragma once

#include "room/rules/task_condition.h"

namespace room {

/// Conditions joined by AND or by OR, all in one view.
struct SingleTask {
  static void Describe(Type<SingleTask>& type);

  /// Works `isCompleted` out anew, and broadcasts when it has just become true.
  void CheckConditions();
  bool AreAllConditionFinished() const;
  /// Marks it and its conditions incomplete, silently. Counts keep their values.
  void SetNotCompleted();

  std::string taskName = "Task Name";
  std::string zoomZone;  // where its targets lie; empty or "default" for the room
  std::string reactionID;
  bool isCompleted = false;
  bool conditionLinkIsAnd = true;
  List<TaskCondition> conditions{TaskCondition()};
};

}  // namespace room
