#pragma once

#include "minigames/core/event_to_invoke.h"
#include "minigames/core/puzzle.h"

namespace minigames {

/// A count that only data raises and lowers. Counting down to zero wins. It ignores presses and skips.
class KxCounter : public Puzzle {
 public:
  struct CounterValueTrigger {
    static void Describe(Type<CounterValueTrigger>& type);
    int value = 0;
    float disableInputForTime = 0;
    List<EventToInvoke> eventToInvoke;
  };
  struct KxCounterObject {
    static void Describe(Type<KxCounterObject>& type);
    int startingCounterValue = 0;
    int currentCounterValue = 0;
    bool canGoOwer = false;                     // past the start value; also repeats the trigger of zero
    List<CounterValueTrigger> OnSpecificValue;  // the first of a value counts
    List<EventToInvoke> OnCounterDecrese, OnCounterIncrese, OnCounterComplete;
    float blockClickOnCounterComplete = 0;
  };

  static void Describe(Type<KxCounter>& type);

  void CanInteract(bool can) { canInteract = can; }
  /// Only the first call counts.
  void SetCounterStartValue();
  void IncreseCounter();
  void DecreseCounter();
  /// Runs that value's trigger, but never completes.
  void SetCounterToSpecificValue(int val);
  void ResetCounter() { counter.currentCounterValue = counter.startingCounterValue; }
  void CompleteCounter();
  void FinishMinigame(bool includeEvents);

 private:
  void Awake() override { SetCounterStartValue(); }
  void Start() override { RunValueTrigger(); }
  void RunValueTrigger();

  bool onCounterFinishMG = true;
  bool canInteract = true;
  KxCounterObject counter;
  bool startValSet = false;
};

}  // namespace minigames
