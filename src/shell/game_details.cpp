/*
 * Carries out the ways out of the game from the addresses and texts held in `GameDetails`.
 * `GameLinks` adds no logic: its operations only forward to the shared details, so that a
 * component in a scene can reach them.
 */
#include "shell/game_details.h"

#include "platform/device/host.h"
#include "services/app/g_play_app_review.h"
#include "services/consent/legal_pages.h"
#include "shell/localization/language_manager.h"

namespace shell {

REGISTER(GameDetails) {
  FIELDS(packageName, storeDetailsPage, gplayMoreGamesLink, googlePlayPrivacyLink, creditsLink, shareText,
         useSystemLanguageOnFirstEntry, predefinedLanguage);
}

REGISTER(GameLinks) {
  FIELDS(gameDetails);
  type.Shorthand("gameDetails");
  // The argument arrives in `RateTheGame` as `fromSettings` and is handed on to the review service
  // unchanged.
  type.Operation("RateTheGame", [](GameLinks& links, bool asked) { links.gameDetails->RateTheGame(asked); });
  type.Operation("MoreGames", [](GameLinks& links) { links.gameDetails->MoreGames(); });
  type.Operation("OpenGamePage", [](GameLinks& links) { links.gameDetails->OpenGamePage(); });
  type.Operation("OpenPrivacy", [](GameLinks& links) { links.gameDetails->OpenPrivacy(); });
  type.Operation("OpenCreditsLink", [](GameLinks& links) { links.gameDetails->OpenCreditsLink(); });
  type.Operation("ShareGame", [](GameLinks& links) { links.gameDetails->ShareGame(); });
}

void GameDetails::RateTheGame(bool fromSettings) const {
  Log("RATE THE GAME");
  // Without a review service the request ends with the log line.
  if (const auto review = services::GPlayAppReview::instance) review->CallAppRate(fromSettings);
}

void GameDetails::MoreGames() const {
  Log("MORE GAMES");
  Host::OpenAddress(gplayMoreGamesLink);
}

void GameDetails::OpenGamePage() const {
  Log("OPEN GAME PAGE");
  // The query is added here, so a page "store/details" and a package "a.b" give
  // "store/details?id=a.b".
  Host::OpenAddress(storeDetailsPage + "?id=" + packageName);
}

void GameDetails::OpenPrivacy() const {
  using services::LegalPages;
  // The language is read at the moment of the click, so the page follows a switch made earlier in
  // the same run.
  LegalPages::Open(googlePlayPrivacyLink, LegalPages::ForGameLanguage(LanguageManager::StoredLanguage()));
}
void GameDetails::OpenCreditsLink() const { Host::OpenAddress(creditsLink); }
void GameDetails::ShareGame() const { Host::Call("MiscellaneousFunction", {"Share", shareText}); }

}  // namespace shell
