/*
 * Takes the player through a live event: offer, joining, countdown, reward and the search for the
 * next one. Prefs hold what must outlast a restart, such as the table, the end time and the
 * promised rewards, while Constants hold the state that other views read. Changes of the countdown
 * go through Announce, which remembers the last one and raises the event. SetUpTimer needs the
 * stored start and end. CollectRewards needs the reward to have been set up first, and clears the
 * stored event afterwards.
 */
#include "meta/live_ops/live_ops_controller.h"

#include <climits>

#include "meta/backend/cloud_backend_controller.h"
#include "meta/economy/economy_manager.h"
#include "meta/live_ops/live_ops_keys.h"
#include "meta/live_ops/live_ops_leader_board_dialog.h"
#include "platform/device/device.h"
#include "room/constants.h"
#include "room/levels/level_manager.h"
#include "room/levels/level_order.h"
#include "services/analytics/event_logging_controller.h"
#include "services/analytics/user_earnings_controller.h"
#include "shell/dialogs/ui_manager.h"

namespace meta {
namespace {

using namespace live_keys;
using room::Constants;
using room::LevelOrder;
using services::EventLoggingController;
using shell::DialogIDs;
using WorkdayState = Constants::LiveOpsWorkdayEventState;
using LiveItem = LiveOpsReward::ItemType;

constexpr float kLoaderSeconds = 10, kNextEventDelay = 5;
constexpr const char *kCountdownCall = "TimerCounter", *kLoaderCall = "DisableLoader";
constexpr int kTiers = LiveOpsField::kRewardedPlaces;

// Workday and tier 0 give "workdayreward1stPlaceLiveOps" followed by the type's name. Saved
// rewards are found again by this text, so a change to it loses those of a player in the middle of
// an event. A tier outside the four places throws.
std::string RewardKey(bool workday, int tier, LiveItem type) {
  constexpr std::array kPlaces{"1st", "2nd", "3rd", "Nth"};
  return fmt::format("{}reward{}PlaceLiveOps{}", workday ? "workday" : "", kPlaces.at(tier), EnumName(type));
}

// Clears both kinds of event, because GetRewardFromEvent takes the mere presence of a key as a
// reward.
void DeleteRewards() {
  for (const bool workday : {false, true}) {
    for (int tier = 0; tier < kTiers; ++tier) {
      for (const LiveItem type : EnumValues<LiveItem>()) Prefs::Delete(RewardKey(workday, tier, type));
    }
  }
}

/// False when the state was not `from`.
bool Advance(WorkdayState from, WorkdayState to) {
  if (*Constants::liveOpsWorkdayEventState != from) return false;
  Constants::liveOpsWorkdayEventState = to;
  return true;
}

void ReportStart() {
  const int level = LevelOrder::instance->startedLevelIndex;
  EventLoggingController::LogLiveEventStarted(level, Prefs::GetInt(kGroup));
  Prefs::SetInt(kStartLevel, level);
  const auto earnings = services::UserEarningsController::instance;
  // Without the earnings controller the level and the group are still recorded, and the three keys
  // below keep their old values.
  if (!earnings) return;
  Prefs::SetFloat(kStartRevenue, earnings->getTotalUserEarningsInUsDollars());
  Prefs::SetFloat(kStartInAppRevenue, earnings->getTotalUserInappEarningsInUsDollars());
  Prefs::SetInt(kStartInAppCount, earnings->getInappsCount());
}

}  // namespace

REGISTER(LiveOpsController) {
  FIELDS(liveOpsSettings, item, loaderLiveOps);
  OPERATIONS(CheckEvent, GameResumed, LiveOpsButtonClicked, StartLiveOpsOnLevelStart, LevelFinished, EnableLoader,
             DisableLoader, SetUpTimer, CollectRewards);
}

void LiveOpsController::Awake() {
  instance = this;
  room::LevelManager::levelStarted->Add(this, &LiveOpsController::StartLiveOpsOnLevelStart);
  room::LevelManager::levelFinished->Add(this, &LiveOpsController::LevelFinished);
}

void LiveOpsController::OnBackground(bool inBackground) {
  if (!inBackground) GameResumed();
}

void LiveOpsController::GameResumed() {
  // Stops the old countdown and announces an inactive event before the backend is asked again, so
  // a count from before the pause does not run on.
  LiveOpsDisabled();
  CheckEvent();
}

void LiveOpsController::CheckEvent() {
  if (const auto backend = CloudBackendController::instance) backend->TryActivateLiveOps();
}

// Both directions stop the countdown. Enabling announces an active event with 0 seconds, which the
// menu button shows as waiting to be joined.
void LiveOpsController::SetEventEnabled(bool on) {
  liveOpsEnabled = on;
  CancelCalls(kCountdownCall);
  remainingTime = 0;
  Announce({.active = on});
}

void LiveOpsController::Announce(Countdown countdown) {
  // Stored before the event is raised, so a listener that asks for LastCountdown gets the new one.
  announced = countdown;
  Constants::liveOpsTimerEvent->Raise(countdown.secondsLeft, countdown.active, countdown.finished);
}

// A stored threshold takes precedence over the one in the settings.
int LiveOpsController::Threshold() const { return Prefs::GetInt(kThreshold, Settings().numberToStartEvent); }

bool LiveOpsController::CanUserOptInLiveOps() const {
  // The table's key stays until CollectRewards deletes it, so a player with an unclaimed reward
  // cannot join another event.
  if (!liveOpsEnabled || Prefs::Has(kTable)) return false;
  const int completed = LevelOrder::instance->CountCompletedLevels();
  Constants::LiveOpsKeyVariable = completed;
  // The lower bound is included and the upper is not: a threshold of 10 and a maximum of 50 admit
  // 10 to 49 completed levels.
  return Threshold() <= completed && completed < Settings().maxNumberToStartEvent;
}

void LiveOpsController::LiveOpsButtonClicked() {
  if (!buttonClickEnabled) return;
  // A running event or a waiting reward comes before any new offer. If the leaderboard cannot be
  // shown, the click does nothing.
  if (remainingTime > 0 || *Constants::showLiveOpsFinishedDialog) {
    if (CanShowLeaderboard()) shell::ShowDialog(DialogIDs::LiveOpsLeaderboardDialog);
  } else if (CanUserOptInLiveOps()) {
    OfferEntrance();
  } else if (liveOpsEnabled) {
    shell::ShowDialog(DialogIDs::LiveOpsPreStartDialog);
  }
}

void LiveOpsController::StartLiveOpsOnLevelStart() {
  if (std::exchange(firstTimeOnLevelStart, false)) return;
  // The button does not look at the offered threshold, so a player who declined here can still
  // enter from the menu.
  if (buttonClickEnabled && CanUserOptInLiveOps() && Threshold() != Prefs::GetInt(kOfferedThreshold)) OfferEntrance();
}

void LiveOpsController::OfferEntrance() {
  // Recorded for offers from the button too, so the next level start does not repeat them.
  Prefs::SetInt(kOfferedThreshold, Threshold());
  shell::ShowDialog(DialogIDs::LiveOpsEnteranceDialog);
}

void LiveOpsController::EnableLoader() {
  if (loaderLiveOps) loaderLiveOps->SetActive(true);
  // Takes the loader away after ten seconds even if nothing else calls DisableLoader.
  CallAfter(kLoaderSeconds, [this] { DisableLoader(); }, kLoaderCall);
}

void LiveOpsController::DisableLoader() {
  CancelCalls(kLoaderCall);
  if (loaderLiveOps) loaderLiveOps->SetActive(false);
}

void LiveOpsController::TableJoined() {
  // Advance succeeds only if a workday event was waiting to start, so joining any other event
  // stores "done".
  Prefs::SetString(kWorkday, Advance(WorkdayState::CanStart, WorkdayState::InProgress) ? kInProgress : "done");
  SaveRewards();
}

void LiveOpsController::JoinFailed() {
  buttonClickEnabled = true;
  DisableLoader();
}

void LiveOpsController::SaveRewards() const {
  DeleteRewards();  // an event that ended without its player has left its own behind
  for (const bool workday : {false, true}) {
    for (int tier = 0; tier < kTiers; ++tier) {
      // Both kinds are stored, since the workday state chooses between them later. If a tier lists
      // the same type twice, the last amount stays.
      for (const LiveOpsReward& reward : Settings().Rewards(workday, tier)) {
        Prefs::SetInt(RewardKey(workday, tier, reward.itemType), reward.amount);
      }
    }
  }
}

void LiveOpsController::NewEventStartedSetupTimer() {
  // Undoes OptedInLOEvent, which blocks the button while joining is under way. JoinFailed does the
  // same for the other outcome.
  buttonClickEnabled = true;
  SetUpTimer();
  ReportStart();
  LiveOpsLeaderBoardDialog::newEventFirstOpen = true;
  shell::ShowDialog(DialogIDs::LiveOpsLeaderboardDialog);
}

void LiveOpsController::SetUpTimer() {
  // A clock moved back would make the event last longer than it does.
  const DateTime end = StoredDate(kEnd);
  // With a start at 10:00, an end at 12:00 and a clock set back to 09:00, the first difference is
  // 3 hours and the second 2, so 2 hours are counted.
  remainingTime =
      std::min((end - Constants::ReturnCurrentDateTime()).TotalSeconds(), (end - StoredDate(kStart)).TotalSeconds());
  // A second countdown beside the first would take off two seconds each second.
  CancelCalls(kCountdownCall);
  CallEvery(0, 1, [this] { TimerCounter(); }, kCountdownCall);
}

void LiveOpsController::TimerCounter() {
  remainingTime -= 1;
  if (remainingTime <= 0) return LiveOpsFinishedCounter();
  Constants::showLiveOpsFinishedDialog = false;
  // Rounding up keeps secondsLeft at 1 or more while the event runs; 0.4 cut to 0 would make the
  // button show the look before joining. The cap comes before the cast, because a double too large
  // for an int has no defined result.
  Announce({.secondsLeft = static_cast<int>(std::min<double>(std::ceil(remainingTime), INT_MAX)), .active = true});
}

void LiveOpsController::LiveOpsFinishedCounter() {
  CancelCalls(kCountdownCall);
  // Has no effect unless a workday event is in progress. It precedes the announcement, so
  // listeners already see that a reward is due.
  Advance(WorkdayState::InProgress, WorkdayState::ShouldPickUpReward);
  remainingTime = 0;
  Announce({.finished = true});
  CloudBackendController::instance->LiveOpsFinished();
}

void LiveOpsController::TryUpdateScore() {
  // Points are sent only while the countdown runs, not once the event awaits its reward.
  if (remainingTime <= 0 || *Constants::showLiveOpsFinishedDialog) return;
  CloudBackendController::instance->UpdateScoreLiveOps(Constants::LiveOpsScore);
}

bool LiveOpsController::CanShowLeaderboard() {
  return Device::IsOnline() && *Constants::foundPlayerinLiveOpsLeaderboard;
}

void LiveOpsController::CurrentEventFinished() {
  // With no time left, this flag is what makes the button open the leaderboard instead of a new
  // offer.
  Constants::showLiveOpsFinishedDialog = true;
  remainingTime = 0;
  Announce({.finished = true});
}

void LiveOpsController::OldEventFinished() {
  CurrentEventFinished();
  LiveOpsLeaderBoardDialog::newEventFirstOpen = false;
  // A player who returns to the app may be looking at the reward already.
  if (!shell::UIManager::instance->IsOpen(DialogIDs::LiveOpsRewardDialog)) {
    shell::ShowDialog(DialogIDs::LiveOpsLeaderboardDialog);
  }
}

Shared<RewardableItem> LiveOpsController::GetRewardFromEvent(int place) {
  const WorkdayState state = Constants::liveOpsWorkdayEventState;
  // Once CollectRewards has moved the state to Finished, this no longer picks the workday set, so
  // the reward must be looked up before that.
  const bool workday = state == WorkdayState::InProgress || state == WorkdayState::ShouldPickUpReward;
  // Place 1 is tier 0. Places from kTiers on share the last tier, as does anything below 1.
  const int tier = place >= 1 && place < kTiers ? place - 1 : kTiers - 1;
  item->rewards.clear();
  for (const LiveItem type : EnumValues<LiveItem>()) {
    const std::string key = RewardKey(workday, tier, type);
    if (!Prefs::Has(key)) continue;
    // The cast needs both ItemType enums to number their kinds alike.
    item->rewards.push_back({static_cast<RewardableItem::OneReward::ItemType>(type), Prefs::GetInt(key)});
  }
  return item;
}

void LiveOpsController::SetUpRewardIndexAndReward(int place) {
  rewardIndex = place;
  Constants::rewardableItemStatic = GetRewardFromEvent(place);
}

void LiveOpsController::CollectRewards(bool closeLeaderboardAfterwards) {
  Advance(WorkdayState::ShouldPickUpReward, WorkdayState::Finished);
  Prefs::SetString(kWorkday, "done");
  // Must come before rewardIndex is reset below, as it reports which place was won.
  EventLoggingController::LogLiveEventClaimedReward(Prefs::GetInt(kGroup), rewardIndex == 1, rewardIndex == 2,
                                                    rewardIndex == 3, rewardIndex > 3);
  if (const auto economy = EconomyManager::instance) {
    economy->ResetLiveEventAnalyticsVariables();
    // The exchange empties the shared slot, so a second call finds no reward to pay.
    if (const auto reward = std::exchange(*Constants::rewardableItemStatic, nullptr)) economy->RewardItem(reward);
  }
  if (const auto backend = CloudBackendController::instance) backend->SetDatabaseFinishedAfterReward();
  // The amounts were read into the reward record earlier, so the keys can go now.
  DeleteRewards();
  if (closeLeaderboardAfterwards) shell::CloseDialog(DialogIDs::LiveOpsLeaderboardDialog);

  rewardIndex = 0;
  // Without its table the player may join again, and without its letter the next event takes one
  // from the settings.
  Prefs::Delete(kTable);
  Prefs::Delete(kTestLetter);
  Prefs::SetString(kRenewThreshold, "asd");
  Constants::showLiveOpsFinishedDialog = false;
  finishedLevelInSession = false;
  // The old event is announced as inactive at once, and the backend is asked for the next one five
  // seconds later.
  LiveOpsDisabled();
  CallAfter(kNextEventDelay, [this] { CheckEvent(); });
}

}  // namespace meta
