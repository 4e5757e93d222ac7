/*
 * Finds the next open condition of the level and draws the player's attention to it.
 * FindNextCondition either goes to the zone where the condition lies, or passes its event and
 * names to HintHandController and has the camera follow. It remembers the hint group last shown:
 * moving on to another group by the hint button spends a hint, repeating the same one does not.
 * Apart from that, blockReasons collects the grounds for holding hints back, and RemoveBlockReason
 * allows them again only when none is left.
 */
#include "guidance/hints/hint_manager.h"

#include "guidance/hints/hint_hand_controller.h"
#include "guidance/tutorial/tutorial_controller.h"
#include "meta/economy/economy_manager.h"
#include "room/camera/camera_move_controller.h"
#include "room/input/input_manager.h"
#include "room/minigame/minigame_controller.h"
#include "room/minigame/minigame_object.h"
#include "room/reactions/reaction_controller.h"
#include "room/rules/single_level_controller.h"
#include "room/zoom/zoom_zone_controller.h"
#include "shell/countdown/timer_controller.h"
#include "shell/dialogs/ui_manager.h"

namespace guidance {
namespace {

using namespace room;
using meta::EconomyManager;

struct Target {
  int hintGroup;
  std::string zoomZone;
  // Points into the level's own task list, so a Target is for use at once and must not outlive the
  // level.
  const TaskCondition* condition;
};

bool IsEligible(const TaskCollection& collection) {
  return collection.isActive && !collection.isFinished && !collection.skipHint;
}

/// The first open condition, in rule order, that passes `test`.
std::optional<Target> FindTarget(const Shared<SingleLevel>& level,
                                 const std::function<bool(const Target&)>& test = {}) {
  if (!level) return std::nullopt;
  for (const auto& collection : level->taskCollection) {
    if (!IsEligible(*collection)) continue;
    for (SingleTask& task : collection->tasks) {
      // Written into the level itself, so that a task without a zone compares equal to the open
      // room in FindNextCondition.
      if (task.zoomZone.empty()) task.zoomZone = ZoomZoneController::kRoomId;
      if (task.isCompleted) continue;
      for (const TaskCondition& condition : task.conditions) {
        if (condition.completed) continue;
        Target target{collection->hintGroup, task.zoomZone, &condition};
        if (!test || test(target)) return target;
      }
    }
  }
  return std::nullopt;
}

// The reaction may sit on the task or on one of its conditions, and a condition counts even when
// it is already completed.
bool EndsLevel(const SingleTask& task) {
  const auto finishes = [](const auto& taskOrCondition) { return taskOrCondition.reactionID == kFinishLevel; };
  return !task.isCompleted && (finishes(task) || task.conditions.Any(finishes));
}

}  // namespace

REGISTER(HintManager) {
  OPERATIONS(Setup, HintButtonClicked, TutorialHintButtonClicked, HintMiniGameButtonClicked);
  OPERATIONS(SkipButtonClicked, SkipMiniGameClicked, FindNextCondition, TasksChanged, RepeatHint);
  OPERATIONS(FindNextConditionFromBlockedHint, ShouldHintFromDialogDone, ShowHintForZoomZone);
  OPERATIONS(StopAndHoldHint, RemoveBlockReason, RemoveMouseDownBlockReasons, RemoveMouseDownBlockReasonsAndAllowHint);
  OPERATIONS(AllowHint);
}

void HintManager::Start() { currentLevel = SingleLevelController::instance->level; }

void HintManager::Setup() {
  // From -1, any other group counts as new, and IsMiniGameNext looks for group 0.
  activeHintGroup = -1;
  currentLevel = SingleLevelController::instance->level;
  levelSkipped = false;
  // A check left from the level before would go on polling for a name of that level.
  visibilityCheck.Stop();
}

// Buttons.

void HintManager::HintButtonClicked() {
  // Comes before the search, because ShowHint would only queue the hint while the hand is held
  // back by the mouse button.
  RemoveMouseDownBlockReasonsAndAllowHint();
  FindNextCondition(true, false);
}

void HintManager::TutorialHintButtonClicked() {
  FindNextCondition(true, true);
  if (const auto tutorial = TutorialController::instance) tutorial->TutorialHintButtonClicked();
}

void HintManager::HintMiniGameButtonClicked() { Log("HintMiniGameButtonClicked"); }

void HintManager::SkipButtonClicked() {
  // Further clicks do nothing until Setup clears the flag, so a level costs one skip at most.
  if (std::exchange(levelSkipped, true)) return;
  shell::TimerController::timerStop->Raise();
  EconomyManager::instance->SkipLevelUsed();
  ReactionController::instance->InvokeReaction(kLevelSkipped);
  EconomyManager::instance->SpendSkip();
}

void HintManager::SkipMiniGameClicked() {
  // Kept in a local, so the name can still be read after Skip, whatever that does to
  // currentMinigame.
  const Ref<MinigameObject> minigame = MinigameController::instance->currentMinigame;
  if (!minigame || std::exchange(minigame->isSkipped, true)) return;
  EconomyManager::instance->SkipMiniGameUsed();
  ReactionController::instance->InvokeReaction(kMiniGameSkipped);
  MinigameController::instance->Skip();
  InputManager::instance->MiniGameSkipped(minigame->GetInteractableName());
  EconomyManager::instance->SpendSkip();
}

// Searches.

void HintManager::FindNextCondition(bool checkForNewGroup, bool tutorialActive) {
  isHintForTutorialActive = tutorialActive;
  const std::optional<Target> target = FindTarget(currentLevel);
  if (!target) return;
  const bool isNewGroup = target->hintGroup != activeHintGroup;
  // Only the hint button or the tutorial may open a new group. If group 2 is done and group 3
  // comes next, a plain repeat ends here and activeHintGroup stays 2, so the next press of the
  // button still pays for group 3.
  if (isNewGroup && !checkForNewGroup && !tutorialActive) return;

  activeHintGroup = target->hintGroup;
  if (target->zoomZone != GetActiveZone()) {
    ShowHintForZoomZone(target->zoomZone);
  } else if (!isNewGroup || !tutorialActive || shell::UIManager::instance->IsGameplayActive()) {
    ShowStandardHintForCondition(*target->condition);
  }

  // Repeats end here. A new group that the tutorial opens spends nothing, but still raises the
  // reaction for a used hint.
  if (!isNewGroup) return;
  if (!tutorialActive) EconomyManager::instance->SpendHint();
  ReactionController::instance->InvokeReaction(kHintUsed, CompletionType::Simulation);
}

void HintManager::RepeatHint(bool tutorial) {
  Log("RepeatHint");
  FindNextCondition(false, tutorial);
}

void HintManager::ShouldHintFromDialogDone() {
  // The search sets the flag that is tested here, so a second call does nothing until a search
  // without the tutorial clears it. Passing true also lets it open a new group free of charge.
  if (!isHintForTutorialActive) FindNextCondition(false, true);
}

// Showing.

std::string HintManager::GetActiveZone() const { return ZoomZoneController::instance->GetOpenedZoomZoneId(); }

void HintManager::ShowHintForZoomZone(std::string zoomZone) {
  ZoomZoneController::instance->GoToZoomZone(zoomZone);
  CheckIfVisible({}, zoomZone, false, false);
}

void HintManager::ShowStandardHintForCondition(const TaskCondition& condition) {
  ReactionController::instance->InvokeReaction(condition.reactionID, CompletionType::BeforeHint);
  if (condition.showPointerHint) {
    HintHandController::instance->ShowHint(condition.conditionEvent, condition.interactableNames);
  }
  CheckIfVisible(condition.interactableNames, std::nullopt, condition.conditionEvent == ConditionEvent::DroppedOn,
                 !condition.zoomCameraOnHint);
}

void HintManager::CheckIfVisible(const List<std::string>& interactableNames, const std::optional<std::string>& zoomZone,
                                 bool isDrag, bool forceDontZoom) {
  visibilityCheck.Stop();
  // The camera is moved only in the room; an empty zone id counts as the room too.
  if (const std::string zone = GetActiveZone(); zone != ZoomZoneController::kRoomId && !zone.empty()) return;

  // For a drop, the last name is the target and not the item that is dragged. The empty list from
  // ShowHintForZoomZone is never read, since a zone is given there.
  std::string name = zoomZone ? *zoomZone : interactableNames.back();
  if (zoomZone && !HintHandController::instance->canShowHintOnIt(name)) {
    name = ZoomZoneController::instance->GetParentName(name);
    Log("2");
  }
  visibilityCheck = StartRoutine(MoveCameraWhenFound(name, isDrag, forceDontZoom));
}

// Waits frame by frame until the named thing has a position other than the origin. If it never
// turns up, the routine runs until the next CheckIfVisible or Setup stops it.
Routine HintManager::MoveCameraWhenFound(std::string name, bool isDrag, bool dontZoom) {
  const Ref<HintHandController> hand = HintHandController::instance;
  const auto position = [&] { return hand->FindInteractablePosition(name, true).position; };
  while (position() == Vec3(0)) co_await NextFrame();
  // With dontZoom the camera does not move at all.
  if (!dontZoom) CameraMoveController::instance->MoveCameraToPosition(position(), hand->isZoomable(name, isDrag));
}

// Blocks.

void HintManager::StopAndHoldHint(HintBlockReason reason) {
  const Ref<TutorialController> tutorial = TutorialController::instance;
  blockReasons.push_back(reason);
  if (tutorial) tutorial->StopTutorialRemoveBlockCoroutine();
  hintEnabled = false;
  HintHandController::instance->StopAndHoldHint();
  if (tutorial) tutorial->StopAndHoldHint();
}

void HintManager::RemoveBlockReason(HintBlockReason reason) {
  if (reason != HintBlockReason::MouseDown) {
    blockReasons.Remove(reason);
  } else if (blockReasons.Contains(reason)) {
    // The tutorial may want to lift the block itself, later.
    if (TutorialController::instance && TutorialController::instance->ShouldRemoveBlockReasonMouseUp()) return;
    RemoveMouseDownBlockReasons();
  }
  // Also reached when the reason was not in the list, so removing an absent one allows hints if
  // nothing else blocks them.
  if (blockReasons.empty()) AllowHint();
}

// Drops every copy, as StopAndHoldHint adds an entry at each call, even for a reason already
// listed.
void HintManager::RemoveMouseDownBlockReasons() { std::erase(blockReasons, HintBlockReason::MouseDown); }

void HintManager::RemoveMouseDownBlockReasonsAndAllowHint() {
  RemoveMouseDownBlockReasons();
  if (blockReasons.empty()) AllowHint();
}

void HintManager::AllowHint() {
  hintEnabled = true;
  if (const auto hand = HintHandController::instance) hand->AllowHint();  // gone when a dialog is disabled at shutdown
}

// What comes next.

std::string HintManager::GetNextCondition() const {
  const std::optional<Target> target = FindTarget(currentLevel);
  return target ? target->condition->reactionID : "";
}

bool HintManager::IsNextHintRepeatOfPrevious() const {
  const std::optional<Target> target = FindTarget(currentLevel);
  return target && target->hintGroup == activeHintGroup;
}

bool HintManager::IsMiniGameNext() const {
  // Open conditions of other groups are passed over: with group 2 active, an open CompleteMiniGame
  // condition in group 3 is enough, even if something in group 2 is still to be done.
  const auto isNextMiniGame = [this](const Target& target) {
    return target.hintGroup == activeHintGroup + 1 &&
           target.condition->conditionEvent == ConditionEvent::CompleteMiniGame;
  };
  return FindTarget(currentLevel, isNextMiniGame).has_value();
}

bool HintManager::IsFinishLevelNext() const {
  if (!currentLevel) return false;
  const auto& collections = currentLevel->taskCollection;
  // Starts at 1 because each collection is judged with the one before it: that one has to be
  // finished, and this one open with a task that ends the level. The first collection therefore
  // never counts.
  for (int i = 1; i < collections.Count(); ++i) {
    if (IsEligible(*collections[i]) && collections[i - 1]->isFinished && collections[i]->tasks.Any(EndsLevel))
      return true;
  }
  return false;
}

}  // namespace guidance
