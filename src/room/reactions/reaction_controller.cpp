/*
 * Broadcasts reaction ids to the subscribed reaction objects and, in the tutorial, decides when
 * the automatic hint may come. `FindInInteractables` must have run for the loaded level, or its
 * objects do not hear the broadcast. `InvokeReaction` first works out how long the effects will
 * last and puts the hint off accordingly, then raises the event that plays them. The pending hint
 * is a delayed call known by its name, so a new one replaces the old.
 */
#include "room/reactions/reaction_controller.h"

#include "guidance/hints/hint_hand_controller.h"
#include "guidance/hints/hint_manager.h"
#include "platform/storage/prefs.h"
#include "room/constants.h"
#include "room/interactables/keypad_slot.h"
#include "room/levels/level_manager.h"
#include "room/reactions/reaction_object.h"
#include "toolkit/character/kx_character_helper.h"
#include "toolkit/skeletal/kx_spine_skeleton_events.h"

namespace room {
namespace {

const List<std::string> kTutorialLevels = {"Location_25_01", "Location_26_01", "Location_06_01"};
constexpr int kVariantWithoutAutomaticHints = 1;
constexpr int kVariantWithoutTutorial = 4;

int TutorialVariant() { return Prefs::GetInt("TutorialTypeIndex"); }

List<Ref<ReactionObject>> LevelReactionObjects() {
  List<Ref<ReactionObject>> all;
  if (!LevelManager::instance) return all;
  for (const auto& holder : LevelManager::instance->holders) {
    // Inactive objects count too: a hidden one can still listen, and may be shown by its own
    // `Toggle` effect.
    std::ranges::copy(holder->node().GetAllInChildren<ReactionObject>(Search::IncludeInactive), back_inserter(all));
  }
  return all;
}

}  // namespace

REGISTER(ReactionController) {
  FIELDS(hint, keypadCurrentEvent, defaultReactionsHolder);
  OPERATIONS(InvokeReaction, FindInInteractables, StopCurrentHint);
  type.Operation("InvokeReaction", [](ReactionController& self, const std::string& id) { self.InvokeReaction(id); });
}

void ReactionController::InvokeReaction(const std::string& reactionId, CompletionType completionType) {
  // Cosmetic broadcasts and those made for the hand leave the hint's timing alone, as do the
  // character's own ids.
  const bool ruleStep = completionType == CompletionType::Normal || completionType == CompletionType::Undone;
  if (ruleStep && !IsSpineCharacterReaction(reactionId)) CalculateAndInvokeTaskChanged(reactionId);
  if (!reactionId.empty()) hint.Raise(reactionId, completionType);
}

void ReactionController::FindInInteractables() {
  for (const auto& object : LevelReactionObjects()) object->InitializeListeners();
  if (defaultReactionsHolder) ReactionObject::InitializeAllBelow(*defaultReactionsHolder);
}

bool ReactionController::IsSpineCharacterReaction(const std::string& reactionId) const {
  const auto character = toolkit::KX_CharacterHelper::instance;
  if (!character) return false;
  const auto events = character->Get<toolkit::KxSpineSkeletonEvents>();
  return character->reactionId.Contains(reactionId) || (events && events->reactionId.Contains(reactionId));
}

bool ReactionController::CheckForHint() {
  const auto level = LevelManager::instance ? LevelManager::instance->singleLevel : nullptr;
  // Worked out afresh on each call, since the level and the preferences can change. For the two
  // marker keys only their presence matters, not their value.
  Constants::tutorialActive = level && kTutorialLevels.Contains(level->levelName) && !Prefs::Has("TutorialDisabled") &&
                              !Prefs::Has("TutorialCompleted") && TutorialVariant() != kVariantWithoutTutorial;
  return *Constants::tutorialActive;
}

void ReactionController::CalculateAndInvokeTaskChanged(const std::string& reactionId) {
  if (!CheckForHint() || TutorialVariant() == kVariantWithoutAutomaticHints) return;
  float delay = 0;
  for (const auto& object : LevelReactionObjects()) delay = std::max(delay, object->CalculateDelay(reactionId));
  // The hint only moves later. At time 10 a reaction of 2.5 seconds sets it to 12.5; another at 11
  // that lasts 1 second would end at 12 and changes nothing.
  if (Time::Real() + delay <= nextHintTime) return;

  nextHintTime = Time::Real() + delay;
  // Cancels the earlier call, so that one hint at most is pending, and takes the hand away while
  // the effects play.
  StopCurrentHint();
  CallAfter(delay, [this] { ScheduleHint(); }, "ScheduleHint");
}

void ReactionController::StopCurrentHint() {
  CancelCalls("ScheduleHint");
  if (const auto hand = guidance::HintHandController::instance) hand->StopHint();
}

void ReactionController::ScheduleHint() {
  if (const auto hints = guidance::HintManager::instance) hints->TasksChanged(true);
}

}  // namespace room
