/*
 * Registers components that mostly do nothing, apart from a leaderboard that switches to its
 * loading view and a pair of pictures filled in opposition.
 */
#include "services/diagnostics/placeholders.h"

#include "platform/text/text.h"
#include "platform/ui/image.h"

namespace services {

REGISTER(CustomPerformanceTunerController) { OPERATIONS(LevelStartedLoading, LevelLoaded, LevelFinished); }
REGISTER(SteamLeaderboardSlotScript) { FIELDS(index_text, name_text, points_text, avatar_image, trophies); }
REGISTER(FacebookController) {}
REGISTER(SoomlaController) {}

REGISTER(SteamHighscoreUIScript) {
  FIELDS(loading, content, closeButton, playerStats, slots, id);
  OPERATIONS(BtnBeginFillLeaderboardGlobal, StopLoading);
}

REGISTER(TimeShiftTest) {
  FIELDS(pastFillImage, presentFillImage);
  OPERATIONS(SetFill);
}

// OnEnable runs this each time, so the board opens with its content hidden; StopLoading does not
// bring that back.
void SteamHighscoreUIScript::BtnBeginFillLeaderboardGlobal() {
  content->SetActive(false);
  playerStats->SetActive(false);
  loading->SetActive(true);
}

void TimeShiftTest::SetFill(float fill) {
  pastFillImage->fillAmount = fill;
  // The fills add up to 1: 0.3 leaves 0.7 here.
  presentFillImage->fillAmount = 1 - fill;
}

}  // namespace services
