#pragma once

#include "game.h"
#include "platform/graphics/sprite.h"
#include "platform/online/game_services.h"

namespace services {

/// The game's client of the game services: the sign-in, reports that wait for it, and saved games.
class CustomGoogleGameCenterController final : public Component {
 public:
  static void Describe(Type<CustomGoogleGameCenterController>& type);
  static inline Ref<CustomGoogleGameCenterController> instance;

  /// Signs in a player who has been signed in before.
  void Initialize(bool forceLogIn);
  /// With `save`, a successful sign-in leads to the save picker.
  void LogIn(bool save);
  void LogOut();
  bool IsUserLoggedIn() const { return GameServices::Get().IsAuthenticated(); }
  std::string ReturnGplayAvatarUrl() const;

  // A report that does not arrive leaves a flag, and is made again at the next sign-in.

  void PublishScoreToLeaderboard(int score);
  void UnlockAchievement(const std::string& id);
  void IncrementAchievement(const std::string& id, int steps);

  void ShowLeaderBoard();
  void ShowAchievements();

  void AutoSave();
  /// Without a name the player picks the saved game.
  void SaveToCloud(const std::string& name);
  void LogInForLoad();
  void LoadFromCloud();

  bool isLoggedIn = false, currentlyLoggingIn = false;

 private:
  void Awake() override { instance = this; }

  void Authenticate(std::function<void()> then);
  Routine CheckLogInWithDelay();
  void LogInCallback();
  void ReportPending();
  void ReportAchievement(const std::string& id, const std::function<Future<bool>()>& report);
  void ShowScreen(std::function<void()> show);

  Routine PickSavedGame(GameServices::Picker picker, bool saving);
  Routine OpenSavedGame(std::string fileName, GameServices::ConflictRule rule, bool saving);
  Routine WriteSavedGame(GameServices::SavedGame game);
  Routine ReadSavedGame(GameServices::SavedGame game);
  void ProcessCloudData(const std::string& bytes);
  void DisableLoader() { loadingObj->SetActive(false); }

  std::string gpgLeaderboardId;
  std::string mAutoSaveName = "Autosave";
  Ref<Node> loadingObj;  // covers the game during a load
  Sprite imageForSaveProgres;

  bool initialized = false;
  int scoresPublished = 0;
  std::set<std::string> unreportedAchievements;
};

/// Holds the place of another platform's client.
class CustomAppleGameCenterController final : public Component {
 public:
  static void Describe(Type<CustomAppleGameCenterController>& type);
};

}  // namespace services
