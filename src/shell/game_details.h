#pragma once

#include "game.h"
#include "platform/device/system_language.h"

namespace shell {

/// What differs between builds of the game, and the ways out of it: the store, the browser and other apps.
struct GameDetails {
  static void Describe(Type<GameDetails>& type);

  void RateTheGame(bool fromSettings) const;
  void MoreGames() const;
  void OpenGamePage() const;
  void OpenPrivacy() const;
  void OpenCreditsLink() const;
  void ShareGame() const;

  std::string packageName;
  std::string storeDetailsPage;  // without its query
  std::string gplayMoreGamesLink, googlePlayPrivacyLink, creditsLink;
  std::string shareText;
  bool useSystemLanguageOnFirstEntry = true;
  SystemLanguage predefinedLanguage = SystemLanguage::English;
};

/// Lets a button call the operations of the game's details.
class GameLinks final : public Component {
 public:
  static void Describe(Type<GameLinks>& type);

 private:
  Shared<GameDetails> gameDetails;
};

}  // namespace shell
