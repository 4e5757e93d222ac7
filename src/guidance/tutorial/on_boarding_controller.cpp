#include "guidance/tutorial/on_boarding_controller.h"

#include "platform/animation/skeleton_player.h"
#include "shell/dialogs/ui_manager.h"

namespace guidance {
namespace {

constexpr float kOpeningSeconds = 8;
constexpr float kLeastSecondsAPicture = 2;
constexpr int kAquariumAppears = 5;
constexpr int kAquariumGivesKey = 6;
constexpr int kAquariumLeaves = 7;
constexpr int kLastPicture = 8;

}  // namespace

REGISTER(OnBoardingController) {
  FIELDS(aquariumObject, aquariumSkeletonGraphic, canMoveToNextStep, currentState);
  OPERATIONS(MoveToNext);
  type.Require("it needs nine pictures", [](const Component& self) { return self.node().ChildCount() > kLastPicture; });
}

void OnBoardingController::Start() { StartRoutine(Begin()); }

Routine OnBoardingController::Begin() {
  co_await Seconds(kOpeningSeconds);
  currentState = 0;
  canMoveToNextStep = true;
  MoveToNext();
}

void OnBoardingController::MoveToNext() {
  if (!std::exchange(canMoveToNextStep, false)) return;
  ++currentState;
  for (int i = 0; i <= kLastPicture; ++i) node().Child(i)->SetActive(i == currentState);

  if (currentState == kAquariumAppears) {
    aquariumObject->SetActive(true);
  } else if (currentState == kAquariumGivesKey) {
    aquariumSkeletonGraphic->Get<SkeletonPlayer>()->Tracks().Play(0, "Aquarium_Key_Action_2", /*loop=*/false);
  } else if (currentState == kAquariumLeaves) {
    aquariumObject->SetActive(false);
  } else if (currentState == kLastPicture) {
    shell::UIManager::instance->UnblockGameplay();
    shell::ShowDialog(shell::DialogIDs::GamePlayMenu);
    node().SetActive(false);
  }
  CallAfter(kLeastSecondsAPicture, [this] { canMoveToNextStep = true; });
}

}  // namespace guidance
