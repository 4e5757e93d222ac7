/*
 * Keeps a count and fires data-defined events as it changes. IncreseCounter and DecreseCounter
 * first make sure the start value is set, change the count if allowed, then run the trigger for
 * the value reached. A decrease that lands on zero goes on to CompleteCounter, which reports the
 * win if onCounterFinishMG is set.
 */
#include "minigames/code/kx_counter.h"

#include "room/minigame/minigame_object.h"

namespace minigames {

REGISTER(KxCounter::CounterValueTrigger) { FIELDS(value, disableInputForTime, eventToInvoke); }

REGISTER(KxCounter::KxCounterObject) {
  FIELDS(startingCounterValue, currentCounterValue, canGoOwer, OnSpecificValue, OnCounterDecrese, OnCounterIncrese,
         OnCounterComplete, blockClickOnCounterComplete);
}

REGISTER(KxCounter) {
  type.Base<Puzzle>();
  FIELDS(onCounterFinishMG, canInteract, counter);
  OPERATIONS(CanInteract, SetCounterStartValue, IncreseCounter, DecreseCounter, SetCounterToSpecificValue, ResetCounter,
             CompleteCounter, FinishMinigame);
}

void KxCounter::SetCounterStartValue() {
  // If an operation comes before Awake, the flag keeps Awake from resetting a count that has
  // already moved.
  if (!std::exchange(startValSet, true)) ResetCounter();
}

void KxCounter::IncreseCounter() {
  SetCounterStartValue();
  if (!canInteract) return;
  // With a start of 3 and canGoOwer off, a count of 3 stays 3, yet its trigger runs again.
  if (counter.canGoOwer || counter.currentCounterValue < counter.startingCounterValue) {
    ++counter.currentCounterValue;
    InvokeAll(*this, counter.OnCounterIncrese);
  }
  RunValueTrigger();
}

void KxCounter::DecreseCounter() {
  SetCounterStartValue();
  int& count = counter.currentCounterValue;
  if (!canInteract || (count == 0 && !counter.canGoOwer)) return;
  if (count > 0) {
    --count;
    InvokeAll(*this, counter.OnCounterDecrese);
    // Going from 1 to 0 starts the decrease events, the completion events, the win report and the
    // trigger for 0, in that order.
    if (count == 0) {
      if (counter.blockClickOnCounterComplete > 0) BlockInputFor(counter.blockClickOnCounterComplete);
      InvokeAll(*this, counter.OnCounterComplete);
      CompleteCounter();
    }
  }
  RunValueTrigger();
}

void KxCounter::SetCounterToSpecificValue(int val) {
  counter.currentCounterValue = val;
  RunValueTrigger();
}

void KxCounter::RunValueTrigger() {
  const CounterValueTrigger* const trigger = counter.OnSpecificValue.Find(
      [&](const CounterValueTrigger& candidate) { return candidate.value == counter.currentCounterValue; });
  if (!trigger) return;
  if (trigger->disableInputForTime > 0) BlockInputFor(trigger->disableInputForTime);
  InvokeAll(*this, trigger->eventToInvoke);
}

void KxCounter::CompleteCounter() {
  if (!Get<MinigameObject>()) return;
  Log("KX: Finished counter on {}", node().name);
  if (onCounterFinishMG) ReportWin();
}

void KxCounter::FinishMinigame(bool includeEvents) {
  // Unlike CompleteCounter, this needs the mini-game to be active, and checks that before firing
  // any event.
  if (!Get<MinigameObject>() || !IsMiniGameActive()) return;
  if (includeEvents) InvokeAll(*this, counter.OnCounterComplete);
  FinishCurrentMiniGame();
}

}  // namespace minigames
