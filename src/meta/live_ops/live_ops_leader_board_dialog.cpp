/*
 * Shows the standings of the player's table in two views, a dialog and a panel for a finished
 * level. Both take the people from the backend controller's table, keep a sorted copy in newList
 * and fill a holder of alternating spacers and rows from it. Timer events update the time left and
 * switch an open view to its finished state. Closing a finished view turns the player's index in
 * newList into a reward, which the reward dialog then shows, so the list must be filled before
 * that.
 */
#include "meta/live_ops/live_ops_leader_board_dialog.h"

#include "meta/backend/cloud_backend_controller.h"
#include "meta/live_ops/avatar_cache.h"
#include "meta/live_ops/live_ops_calendar.h"
#include "meta/live_ops/live_ops_controller.h"
#include "meta/live_ops/live_ops_keys.h"
#include "platform/device/device.h"
#include "platform/ui/layout.h"
#include "platform/ui/scroll_view.h"
#include "room/constants.h"
#include "room/levels/level_order.h"
#include "services/analytics/event_logging_controller.h"
#include "shell/dialogs/ui_manager.h"

namespace meta {
namespace {

using room::Constants;
using shell::DialogIDs;

// Seconds.
constexpr float kCloseDelay = 1, kClimbDelay = 1.8f;
constexpr float kFirstRetry = 0.1f, kLaterRetries = 0.2f;

constexpr int kDialogRowsInView = 4, kLevelDoneRowsInView = 5;
constexpr float kDialogEndScroll = 67, kLevelDoneScroll = 8;

LeaderboardPeopleSO& Table() { return CloudBackendController::instance->liveOpsLeaderboardData; }

}  // namespace

REGISTER(LeaderboardView) {
  type.Base<LiveOpsDialog>();
  FIELDS(playersHolderWorld, timertext);
  OPERATIONS(SetupFinishedLeaderboard);
}

void LeaderboardView::Awake() {
  CloseOnBackKey();
  Constants::liveOpsTimerEvent->Add(this, &LeaderboardView::LiveOpsTimerUpdate);
}

// Other combinations change nothing: an active event with 0 seconds left keeps its last text until
// the finished signal comes.
void LeaderboardView::LiveOpsTimerUpdate(int secondsLeft, bool active, bool finished) {
  if (active && secondsLeft > 0) {
    timertext->text = FormatTimerDaysHourMinSec(secondsLeft);
    // The box may have been hidden by an earlier finished event.
    timertext->node().Parent()->SetActive(true);
  } else if (!active && finished && IsActiveAndEnabled()) {
    SetupFinishedLeaderboard();
  }
}

bool LeaderboardView::IsPlayerInTable() { return Table().listOfPeople.Any(&LeaderboardPerson::isLocalPerson); }

Ref<PlayerFieldLeaderBoard> LeaderboardView::Row(int index) const {
  // The holder runs spacer 0, row 0, spacer 1, row 1, spacer 2, so row 1 is child 3 and spacer 1
  // is child 2.
  return playersHolderWorld->node().Child(2 * index + 1)->Get<PlayerFieldLeaderBoard>();
}

Ref<LeaderboardEmptyField> LeaderboardView::Spacer(int index) const {
  return playersHolderWorld->node().Child(2 * index)->Get<LeaderboardEmptyField>();
}

void LeaderboardView::ResetAllFields() {
  // With the list empty, PlayerIndex gives -1 until the rows are filled again.
  newList.clear();
  for (int i = 0; i < RowCount(); ++i) Row(i)->node().SetActive(false);
  // There is one more spacer than there are rows, hence the inclusive end: 5 children make 2 rows
  // and 3 spacers.
  for (int i = 0; i <= RowCount(); ++i) Spacer(i)->DisableEmpty();
}

void LeaderboardView::ShowAllPlayers() {
  ResetAllFields();
  newList = Table().Standings();
  Node& holder = playersHolderWorld->node();
  // Copies go in as a row and then a spacer, which keeps the two alternating with a spacer last.
  // Rows are not removed for a shorter list; the reset above has already hidden them.
  while (RowCount() < newList.Count()) {
    Clone(Row(0)->node(), holder);
    Clone(Spacer(0)->node(), holder);
  }
  for (int i = 0; i < newList.Count(); ++i) {
    Row(i)->Show(newList[i]);
    Row(i)->SetRankText(i);
  }
  AvatarCache::instance->ReorderListThenStartDownload();
  RebuildLayout(holder);
  // A short list gives a negative scroll, which is held at the top. In the level view, 3 people
  // and the default row size give 165 * -2 + 8 = -322.
  if (PlayerIndex() >= 0) playersHolderWorld->SetAnchoredPosition({0, std::max(0.f, ScrollFor(PlayerIndex()))});
}

void LeaderboardView::SetupFinishedLeaderboard() {
  timertext->node().Parent()->SetActive(false);
  ShowAllPlayers();
}

void LeaderboardView::CloseButton() {
  shell::CloseDialog(DialogIDs::LiveOpsLeaderboardDialog);
  const auto client = LiveOpsController::instance;
  if (!client || !*Constants::showLiveOpsFinishedDialog) return;
  // Emptied first, so that a player without a place does not see a reward left from another grant.
  Constants::rewardableItemStatic = nullptr;
  // Places count from 1, so index 0 is passed as place 1.
  if (PlayerIndex() >= 0) client->SetUpRewardIndexAndReward(PlayerIndex() + 1);
  shell::ShowDialog(DialogIDs::LiveOpsRewardDialog);
}

REGISTER(LiveOpsLeaderBoardDialog) {
  type.Base<LeaderboardView>();
  FIELDS(collectRewardButton, bubbleInfo, dummyPlayer, dummyList);
  OPERATIONS(CollectRewardButtonClicked);
}

void LiveOpsLeaderBoardDialog::Opened() {
  LiveOpsController& client = *LiveOpsController::instance;
  dummyList->node().SetActive(false);
  collectRewardButton->SetActive(false);
  if (*Constants::showLiveOpsFinishedDialog) {
    SetupFinishedLeaderboard();
  } else if (Device::IsOnline() && IsPlayerInTable()) {
    ShowAllPlayers();
    // Shows the last known time at once instead of waiting for the next timer event.
    LiveOpsTimerUpdate(client.LastCountdown().secondsLeft, true, false);
    // A player in last place has no row to climb past.
    if (*newEventFirstOpen && PlayerIndex() < newList.Count() - 1) climb = StartRoutine(Climb(PlayerIndex()));
  } else {
    // Offline, or without the player in the table, there is nothing to show and the dialog closes
    // itself. The loader is still switched off below.
    ResetAllFields();
    shell::CloseDialog(DialogIDs::LiveOpsLeaderboardDialog);
  }
  services::EventLoggingController::LogLiveEventLeaderboard(room::LevelOrder::instance->startedLevelIndex + 1,
                                                            Prefs::GetInt(live_keys::kGroup));
  closableFrom = Time::Real() + kCloseDelay;
  client.DisableLoader();
}

void LiveOpsLeaderBoardDialog::Closed() {
  bubbleInfo->SetActive(false);
  newEventFirstOpen = false;
}

// Follows the holder after the frame's updates, so the climbing copy scrolls with the rows.
void LiveOpsLeaderBoardDialog::LateUpdate() { dummyList->SetAnchoredPosition(playersHolderWorld->AnchoredPosition()); }

float LiveOpsLeaderBoardDialog::ScrollFor(int index) const {
  // With 20 people the last top row is 16. Index 5 scrolls by 5 row heights, and index 18 by 16
  // heights plus the end scroll.
  const int lastTop = newList.Count() - kDialogRowsInView;
  return kLeaderboardRowHeight * static_cast<float>(std::min(index, lastTop)) +
         (index > lastTop ? kDialogEndScroll : 0);
}

// Plays the player's rise from the last position to the real one with a copy of the row. For index
// 2 of 10, rows 3 to 9 first show the ranks for 2 to 8, as if the player were still below them.
Routine LiveOpsLeaderBoardDialog::Climb(int index) {
  const int count = newList.Count();
  // Until they are passed, the rows below keep the places they had.
  for (int i = index + 1; i < count; ++i) Row(i)->SetRankText(i - 1);
  Row(index)->node().SetActive(false);
  // The full spacer at the bottom makes up for the hidden row, where the copy starts.
  Spacer(count)->SetFullSize();
  dummyList->node().SetActive(true);
  dummyPlayer->SetField(newList[index], count - 1, index);
  co_await Seconds(kClimbDelay);

  // One gap closes at the bottom while the other opens at the player's place.
  Spacer(count)->ShrinkEmpty();
  Spacer(index)->ExpandEmpty();
  co_await dummyPlayer->Animate();

  // The gap gives way to the real row with no wait in between, so the rows below keep their
  // position.
  Spacer(index)->DisableEmpty();
  Row(index)->node().SetActive(true);
  for (int i = index + 1; i < count; ++i) Row(i)->SetRankText(i);
  playersHolderWorld->node().GetInParents<ScrollView>()->StopMovement();
  dummyList->node().SetActive(false);
}

void LiveOpsLeaderBoardDialog::SetupFinishedLeaderboard() {
  newEventFirstOpen = false;
  // The climb works with an index and a count from the old list, so it must end before the rows
  // are filled again. That filling also resets the spacers and ranks it had changed.
  climb.Stop();
  dummyList->node().SetActive(false);
  collectRewardButton->SetActive(true);
  LeaderboardView::SetupFinishedLeaderboard();
}

void LiveOpsLeaderBoardDialog::CloseButton() {
  // An early press is dropped, not delayed. This holds for the collect button and the back key as
  // well, since both come through here.
  if (Time::Real() >= closableFrom) LeaderboardView::CloseButton();
}

REGISTER(LiveOpsLeaderBoardLevelDone) {
  type.Base<LeaderboardView>();
  FIELDS(fieldSize, timerHolder, loader);
  OPERATIONS(ActivateTimerHolder);
}

Routine LiveOpsLeaderBoardLevelDone::AwaitPlayer() {
  loader->SetActive(true);
  // Clears what the last opening showed while the table is awaited.
  ResetAllFields();
  if (*Constants::showLiveOpsFinishedDialog) {
    SetupFinishedLeaderboard();
    co_return;
  }
  // A table that already has the player is shown without a wait. Otherwise it is looked at again
  // after 0.1 seconds and then every 0.2.
  for (float wait = kFirstRetry; !IsPlayerInTable(); wait = kLaterRetries) co_await Seconds(wait);
  ShowAllPlayers();
  loader->SetActive(false);
}

void LiveOpsLeaderBoardLevelDone::SetupFinishedLeaderboard() {
  // Closed switches the holder on again for the next opening.
  ActivateTimerHolder(false);
  LeaderboardView::SetupFinishedLeaderboard();
  loader->SetActive(false);
}

float LiveOpsLeaderBoardLevelDone::ScrollFor(int index) const {
  // With 20 people and the default size, index 5 gives 165 * 5 + 8 = 833, and from index 15 on the
  // scroll stays at 2483.
  return fieldSize * static_cast<float>(std::min(index, newList.Count() - kLevelDoneRowsInView)) + kLevelDoneScroll;
}

}  // namespace meta
