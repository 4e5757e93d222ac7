/*
 * `OnEnable` either starts the timed opening or resumes at the current picture, and `MoveToNext`
 * does the advancing for both the timer and the taps. Both pass through `canMoveToNextStep`, which
 * each move shuts for two seconds, so quick taps cannot skip pictures.
 */
#include "guidance/tutorial/on_boarding_controller.h"

#include "platform/animation/skeleton_player.h"
#include "shell/dialogs/back_key.h"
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
  FIELDS(aquariumObject, aquariumSkeletonGraphic, canMoveToNextStep, currentState, left);
  OPERATIONS(MoveToNext, Close);
  // `ShowPicture` reads children 0 to 8 without checking that they exist.
  type.Require("it needs nine pictures", [](const Component& self) { return self.node().ChildCount() > kLastPicture; });
}

void OnBoardingController::Awake() {
  // A frame later, so that what it returns to does not take the same press.
  shell::ListenToBackKey(this, [this] { CallAfter(kDeltaTime, [this] { Close(); }); });
}

/// Shown again after its end, it starts over; after `Close`, it goes on where it was.
void OnBoardingController::OnEnable() {
  if (currentState >= kLastPicture) {
    currentState = 0;
    aquariumObject->SetActive(false);
    ShowPicture();
  }
  // Closing during the first picture leaves the state at 0, so the next showing waits the full
  // opening again, with the earlier wait stopped first.
  if (currentState == 0) {
    canMoveToNextStep = false;
    beginning.Stop();
    beginning = StartRoutine(Begin());
  } else {
    // Resuming opens the gate at once, whatever the last move left it at.
    canMoveToNextStep = true;
  }
}

Routine OnBoardingController::Begin() {
  co_await Seconds(kOpeningSeconds);
  currentState = 0;
  canMoveToNextStep = true;
  MoveToNext();
}

void OnBoardingController::ShowPicture() const {
  for (int i = 0; i <= kLastPicture; ++i) node().Child(i)->SetActive(i == currentState);
}

void OnBoardingController::Close() {
  // The back key closes a frame late, when the pictures may already be gone; without this check
  // `left` would be raised a second time.
  if (!node().IsActive()) return;
  node().SetActive(false);
  left.Raise();
}

void OnBoardingController::MoveToNext() {
  // The gate shuts in the same step that tests it, so a second tap in that frame does nothing.
  if (!std::exchange(canMoveToNextStep, false)) return;
  ++currentState;
  ShowPicture();

  if (currentState == kAquariumAppears) {
    aquariumObject->SetActive(true);
  } else if (currentState == kAquariumGivesKey) {
    aquariumSkeletonGraphic->Get<SkeletonPlayer>()->Tracks().Play(0, "Aquarium_Key_Action_2", /*loop=*/false);
  } else if (currentState == kAquariumLeaves) {
    aquariumObject->SetActive(false);
  } else if (currentState == kLastPicture) {
    shell::UIManager::instance->UnblockGameplay();
    shell::ShowDialog(shell::DialogIDs::GamePlayMenu);
    // Hidden before `left` is raised, as in `Close`, so that listeners find the pictures already
    // inactive.
    node().SetActive(false);
    left.Raise();
  }
  CallAfter(kLeastSecondsAPicture, [this] { canMoveToNextStep = true; });
}

}  // namespace guidance
