/*
 * A reaction id can lead to two kinds of report: a step in the chain of its level, and an entry in
 * the fixed table of first-run events. Keys in `Prefs` record what has been sent. For chains the
 * same keys also open the way to the next step, so changing how a key is built would make players'
 * past steps count as not taken.
 */
#include "guidance/tutorial/funnel.h"

#include "guidance/tutorial/tutorial_state.h"
#include "platform/storage/prefs.h"
#include "room/constants.h"
#include "services/analytics/event_logging_controller.h"
#include "shell/dialogs/ui_manager.h"

namespace guidance {
namespace {

using services::EventLoggingController;

/// A step's name, and then the ids that trigger it.
using Step = List<std::string>;
using Chains = std::map<std::string, List<Step>>;

struct FirstRunEvent {
  std::string_view trigger;
  std::string_view name;
  std::string_view key = {};  // without one it is sent every time
  bool firstLevelOnly = false;
};

// The search stops at the first row with the trigger, so a second row for the same trigger would
// not be reached.
constexpr FirstRunEvent kFirstRunEvents[] = {
    {kLevelStartedStep, "ftu1_step2_tut_lvl_1_start", "ftu_25_01_001", true},
    {"talk", "ftu1_step3_tut_lvl_1_imp", "ftu_25_01_002", true},
    {"click_Gym_Ball", "ftu1_step5_ball_move", "ftu_25_01_003", true},
    {"pick_Handle_Item", "ftu1_step6_knob_collected", "ftu_25_01_004", true},
    {"use_Handle", "ftu1_step7_knob_used", "ftu_25_01_005", true},
    {"win_dialog_imp", "ftu1_step8_win_dialog_imp", "ftu_25_01_006", true},
    {"win_dialog_cl", "ftu1_step9_win_dialog_click", "ftu_25_01_007", true},
    {kCompletionShownStep, "ftu1_step_10_tutorial_completed_imp", "ftu_25_01_008"},
    {kCompletionClickedStep, "ftu1_step_11_tutorial_completed_click", "ftu_25_01_009"},
    {"disable_tut_imp", "ftu1_disable_tutorial_imp"},
    {"disable_tut_click", "ftu1_disable_tutorial_click"},
    {"enable_tut_imp", "ftu1_enable_tutorial_imp"},
    {"enable_tut_click", "ftu1_enable_tutorial_click"},
};

Static<bool> talk;  // the first "talk" of this run has been handled

bool IsTutorialLevel(std::string_view level) {
  return level == kFirstTutorialLevel || level == kSecondTutorialLevel || level == kThirdTutorialLevel;
}

/// Marks the key as done; false when it already was.
bool Claim(std::string_view key) {
  if (Prefs::Has(key)) return false;
  // The key is stored before the caller logs, so an event counts as sent from here on, whatever
  // becomes of the logging.
  Prefs::SetString(key, "done");
  return true;
}

// "Location_12" gives "12". A name shorter than the prefix makes `substr` throw, so only levels
// named in this way may have a chain.
std::string_view Digits(std::string_view level) { return level.substr(std::string_view("Location_").size()); }
std::string EventName(std::string_view level) { return fmt::format("details_{}", Digits(level)); }
std::string FullName(std::string_view level, const Step& step) { return EventName(level) + "_" + step[0]; }

// For a step "door" of "Location_12" the key would be "details_12_door" on a tutorial level and
// "door_12" on any other.
std::string RecordKey(std::string_view level, const Step& step) {
  return IsTutorialLevel(level) ? FullName(level, step) : fmt::format("{}_{}", step[0], Digits(level));
}

void Advance(std::string_view level, const List<Step>& chain, std::string_view trigger) {
  // Position 0 holds the step's name, so a match there does not count as a trigger.
  const auto isTriggered = [&](const Step& step) { return step.IndexOf(trigger) > 0; };
  const int index = trigger == kLevelStartedStep ? 0 : chain.FindIndex(isTriggered);
  // Only the step just before is checked. A trigger that comes too early is dropped and not kept
  // for later; it has to come again once that step is recorded.
  if (index < 0 || (index > 0 && !Prefs::Has(RecordKey(level, chain[index - 1])))) return;

  const Step& step = chain[index];
  // Set before the claim, so replaying a step that was reported long ago still makes it the latest
  // one reached.
  room::Constants::step_before_times_up_glob_param = FullName(level, step);
  if (Claim(RecordKey(level, step))) EventLoggingController::LogFlurryDetails(EventName(level), step[0]);
}

void SendFirstRunEvent(std::string_view level, std::string_view trigger) {
  const auto event = std::ranges::find(kFirstRunEvents, trigger, &FirstRunEvent::trigger);
  if (event == std::end(kFirstRunEvents) || (event->firstLevelOnly && level != kFirstTutorialLevel)) return;
  // This comes after the level check, so a "talk" on another level does not use up the one chance
  // of this run.
  if (trigger == "talk" && std::exchange(*talk, true)) return;
  if (event->key.empty()) {
    EventLoggingController::LogFirebaseLevelParam(std::string(event->name));
  } else if (Claim(event->key)) {
    EventLoggingController::LogujFirebase(std::string(event->name));
  }
}

}  // namespace

void ReactionStep(std::string_view reactionId, std::string_view levelName) {
  // Every reaction of every room passes here, so the record is read once a launch.
  static Static<Shared<Chains>> loaded;
  if (!*loaded) loaded = LoadRecord<Chains>("records/funnel.json#chains");
  const Shared<Chains>& chains = *loaded;
  if (const auto chain = chains->find(std::string(levelName)); chain != chains->end()) {
    Advance(levelName, chain->second, reactionId);
  } else if (reactionId == kCompletionShownStep) {
    // With no chain for its level, the completion is counted under the first tutorial level, which
    // gets it past the check below. Its row is not tied to the first level, so the name has no
    // further effect.
    levelName = kFirstTutorialLevel;
  }
  const auto hub = shell::UIManager::instance;
  // The chains above advance for any player; these events also need the hub to exist and to report
  // a first-time user.
  if (IsTutorialLevel(levelName) && hub && hub->firstTimeUser) SendFirstRunEvent(levelName, reactionId);
}

void ReportFirstLoad() {
  // This bypasses the table and its checks, so it needs neither a level nor the hub.
  if (Claim("ftu_25_01_000")) EventLoggingController::LogujFirebase("ftu1_step1_loading_scr_imp");
}

}  // namespace guidance
