/*
 * Checks hits on objects against a list of those still expected, and finishes when the list is
 * empty. The controller hands touches to the object under the finger, which reports a hit through
 * TryIncriseCounter. IncriseCounter then strikes it off or counts a mistake.
 */
#include "minigames/sequence/counter_controller.h"

namespace minigames {

bool CounterObject::TryIncriseCounter() { return counterController->IncriseCounter(node()); }

REGISTER(CounterController::SingleStep) { FIELDS(target, repeat); }

REGISTER(CounterController) {
  type.Base<Puzzle>();
  FIELDS(allSteps, followOrder, resetCounterOnMistake, checkCorrectionAtTheEnd, enableInteraction);
  OPERATIONS(IncriseCounter);
}

void CounterController::Start() {
  SetupFinalList();
  // The search begins at the parent, and includes nodes that are switched off so that they get
  // their controller too.
  allCounterObjects = node().Parent()->GetAllInChildren<CounterObject>(Search::IncludeInactive);
  for (const auto& object : allCounterObjects) object->counterController = this;
}

void CounterController::SetupFinalList() {
  finalObjects.clear();
  // Repeats are written out: A twice and B once give A, A, B. A negative repeat adds nothing.
  for (const SingleStep& step : allSteps)
    finalObjects.insert(finalObjects.end(), std::max(step.repeat, 0), step.target);
  mistakes = 0;
}

void CounterController::Pressed(Vec3 position, const Hit& hit) {
  Puzzle::Pressed(position, hit);
  if (!enableInteraction) return;
  pressed = hit ? hit.node->Get<CounterObject>() : nullptr;
  if (pressed) pressed->OnPressed(position);
}

void CounterController::Holding(Vec3 position) {
  if (enableInteraction && pressed) pressed->OnHolding(position);
}

void CounterController::Released(Vec3 position, bool isClick, const Hit& /*hit*/) {
  if (enableInteraction && pressed) std::exchange(pressed, {})->OnRelese(position, isClick);
}

bool CounterController::IncriseCounter(Ref<Node> obj) {
  const int index = finalObjects.IndexOf(obj);
  const bool expected = followOrder ? index == 0 : index >= 0;
  if (expected) {
    finalObjects.RemoveAt(index);
  } else {
    ++mistakes;
  }
  // In the first case, with three hits expected, one right hit leaves two, and the second wrong
  // one then fails the round. A right hit can fail it too, by shrinking the list to the number of
  // mistakes; the method still returns true.
  const bool failed = checkCorrectionAtTheEnd ? !finalObjects.empty() && finalObjects.Count() == mistakes : !expected;
  failed ? Mistake() : Correct();
  return expected;
}

void CounterController::Correct() {
  // Also reached by a wrong hit that is tolerated, so an empty list is what decides.
  if (!finalObjects.empty()) return;
  for (const auto& object : allCounterObjects) object->Finish();
  FinishCurrentMiniGame();
}

void CounterController::Mistake() {
  // Without either option a wrong hit costs nothing and the progress stays.
  if (!resetCounterOnMistake && !checkCorrectionAtTheEnd) return;
  for (const auto& object : allCounterObjects) object->Reset();
  SetupFinalList();
}

}  // namespace minigames
