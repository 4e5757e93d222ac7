// What comes between two levels, for both level-complete dialogs.
#pragma once

#include "services/ads/ad_placement_settings.h"
#include "shell/dialogs/dialog_ids.h"

namespace shell {

/// Counts the finished level for the adverts' limits, and loads the interstitial and the dialog's own video.
void PrepareAdvertsAfterLevel(services::AdPlacementSettings::Location video);
/// The leaderboard or offer that is due, told that it was opened from here.
std::optional<DialogIDs> ChooseDialogAfterLevel();
/// Replaces the dialog `from` by the one that is due. With none, the next level follows, after an interstitial if
/// wanted.
void LeadOnFromLevel(DialogIDs from, bool withInterstitial);
void AnnounceWinDialogClosed();

}  // namespace shell
