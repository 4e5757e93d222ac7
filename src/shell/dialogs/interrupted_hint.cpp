/*
 * `Note` records whether the hint hand is active for another condition than last time, and
 * `Resume` then lets the hint manager take up the hint again.
 */
#include "shell/dialogs/interrupted_hint.h"

#include "guidance/hints/hint_hand_controller.h"
#include "guidance/hints/hint_manager.h"
#include "guidance/tutorial/tutorial_controller.h"

namespace shell {

using guidance::HintManager;
using guidance::TutorialController;

bool InterruptedHint::Note() {
  const auto hand = guidance::HintHandController::instance;
  hint_in_progress = hand && hand->isHintActive();
  if (hint_in_progress) {
    const std::string condition = HintManager::instance->GetNextCondition();
    // Only the latest condition is remembered: noting A, A, B gives true, false, true.
    hint_in_progress = std::exchange(nextCondition, condition) != condition;
  }
  return hint_in_progress;
}

void InterruptedHint::Resume() const {
  if (IsQuitting() || !hint_in_progress) return;
  if (TutorialController::instance && !TutorialController::IsTutorialActive()) {
    HintManager::instance->ShouldHintFromDialogDone();
  }
}

}  // namespace shell
