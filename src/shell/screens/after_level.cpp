/*
 * Decides what follows a finished level: the leaderboard if it is due, else the first offer that
 * applies, else the next level with an optional interstitial. LeadOnFromLevel makes that choice
 * and acts on it. Choosing also writes shared state about where the dialog was opened, so ask only
 * when the result will be shown.
 */
#include "shell/screens/after_level.h"

#include "meta/live_ops/live_ops_leader_board_dialog.h"
#include "meta/offers/special_offer_controller.h"
#include "meta/offers/special_offer_rewarded_video_dialog.h"
#include "platform/device/device.h"
#include "room/constants.h"
#include "room/levels/level_order.h"
#include "room/reactions/reaction_controller.h"
#include "services/ads/ads_manager.h"
#include "shell/dialogs/ui_manager.h"

namespace shell {
namespace {

using meta::SpecialOfferController;
using room::Constants;
using services::AdsManager;

// With no advert ready, nothing is shown this time; one is requested for a later call.
void ShowOrLoadInterstitial(AdsManager& ads) {
  constexpr auto kPlace = AdsManager::Location::LevelComplete;
  ads.IsInterstitialAvailable(kPlace) ? ads.ShowInterstitial(kPlace) : ads.LoadInterstitial(kPlace);
}

// The order of the checks is the priority, and the first that holds ends the search. Both rewarded
// video cases open the same dialog, so rewardedVideoType has to be set before it is shown to tell
// them apart.
std::optional<DialogIDs> ChooseOffer(SpecialOfferController& offers) {
  using VideoDialog = meta::SpecialOfferRewardedVideoDialog;
  using enum VideoDialog::SpecialOfferRewardedVideoType;
  const auto choose = [&](DialogIDs dialog, std::string_view kind) {
    LogError("<color=#00FF00>LEVEL DONE NEXT CLICKED - {} - TRUE</color>", kind);
    offers.specialOfferOrigin = SpecialOfferController::SpecialOfferOrigin::LevelDone;
    return dialog;
  };
  if (offers.ShouldShowSpecialOfferDialog()) return choose(DialogIDs::SpecialOfferDialog, "STANDARD SPEC OFFER");
  if (offers.ShouldShowSpecialOfferDialogStarter()) {
    return choose(DialogIDs::SpecialOfferStarterDialog, "STARTER SPEC OFFER");
  }
  if (offers.ShouldShowSpecialOfferRewardedVideoDialogNonWatchers()) {
    VideoDialog::rewardedVideoType = Non_watchers;
    return choose(DialogIDs::SpecialOfferRewardedVideo, "REWARDED VIDEO NON WATCHERS");
  }
  if (offers.ShouldShowSpecialOfferRewardedVideoDialogBackupOffer()) {
    VideoDialog::rewardedVideoType = Backup_offer_Level_Done;
    return choose(DialogIDs::SpecialOfferRewardedVideo, "REWARDED VIDEO BACKUP OFFERS");
  }
  return std::nullopt;
}

}  // namespace

void PrepareAdvertsAfterLevel(AdsManager::Location video) {
  const auto ads = AdsManager::instance;
  // With no adverts manager the whole preparation is skipped, the counting of the level included.
  if (!ads) return;
  ads->InitializeAds();
  ads->RequestVideo(video);
  ads->LoadInterstitial(AdsManager::Location::LevelComplete);
  ads->LevelDone();
}

std::optional<DialogIDs> ChooseDialogAfterLevel() {
  // With no connection the leaderboard waits for a later level.
  if (*Constants::showLiveOpsFinishedDialog && Device::IsOnline()) {
    meta::LiveOpsLeaderBoardDialog::openedFromLevelDone = true;
    return DialogIDs::LiveOpsLeaderboardDialog;
  }
  // Also reached when the leaderboard is due but the device is offline, so an offer can take its
  // place.
  return SpecialOfferController::instance ? ChooseOffer(*SpecialOfferController::instance) : std::nullopt;
}

void LeadOnFromLevel(DialogIDs from, bool withInterstitial) {
  if (const auto next = ChooseDialogAfterLevel()) {
    CloseDialog(from);
    // Leaves before the interstitial and before LevelCompletedDialogClosed, so play does not move
    // on beneath the new dialog.
    return ShowDialog(*next);
  }
  // A missing adverts manager costs only the advert; the next level still follows.
  if (withInterstitial && AdsManager::instance) ShowOrLoadInterstitial(*AdsManager::instance);
  room::LevelOrder::instance->LevelCompletedDialogClosed();
}

void AnnounceWinDialogClosed() {
  room::ReactionController::instance->hint.Raise(room::kWinDialogClosed, room::CompletionType::Normal);
}

}  // namespace shell
