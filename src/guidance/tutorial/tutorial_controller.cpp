#include "guidance/tutorial/tutorial_controller.h"

namespace guidance {

// PENDING: the bodies.
REGISTER(TutorialController) {}
TutorialController::TutorialController() : helpHintTimer(*this, {}) {}
void TutorialController::Awake() { instance = this; }
void TutorialController::Start() {}
bool TutorialController::IsTutorialActive() { return false; }
void TutorialController::LevelLoaded([[maybe_unused]] const std::string& lvlName) { levelName = lvlName; }
void TutorialController::StepFromReaction([[maybe_unused]] const std::string& reactionId,
                                          [[maybe_unused]] room::CompletionType completionType) {}
bool TutorialController::RegularNextStep([[maybe_unused]] const std::string& reactionId) const { return false; }
void TutorialController::TutorialCompleted() {}
void TutorialController::TutorialCompletedClicked() {}
void TutorialController::DisableTutorial() {}
void TutorialController::StopHintTutorial() {}
void TutorialController::LogFirstLoadFTU_25_01() {}
void TutorialController::ResumeHintTutorial() {}
void TutorialController::CallStartHint_v_A() {}
void TutorialController::HelpDialogOnEnable() {}
bool TutorialController::ShouldSetFreeHint() const { return false; }
void TutorialController::StopAndHoldHint() {}
bool TutorialController::ShouldRemoveBlockReasonMouseUp() { return false; }
void TutorialController::TutorialHintButtonClicked() {}
void TutorialController::ShowHintHHController() {}
void TutorialController::AllowHintHHController() {}
void TutorialController::RemindOfHelp([[maybe_unused]] CauseofResetHelpHintTimer cause) {}
void TutorialController::Postpone([[maybe_unused]] RoutineHandle& slot, [[maybe_unused]] float seconds,
                                  [[maybe_unused]] void (*call)()) {}

}  // namespace guidance
