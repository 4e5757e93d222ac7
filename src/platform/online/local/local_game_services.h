#pragma once

#include "platform/core/json.h"
#include "platform/online/game_services.h"
#include "platform/online/local/local_service.h"

namespace platform {

/// An account that lives in the data directory. It asks before the first sign-in. With one device no conflict arises.
class LocalGameServices final : public GameServices {
 public:
  LocalGameServices();

  Future<bool> Authenticate() override;
  bool IsAuthenticated() const override { return signedIn; }
  Player LocalPlayer() const override;
  void SignOut() override;

  Future<bool> ReportScore(std::string leaderboardId, int score) override;
  Future<bool> ReportProgress(std::string achievementId, int percent) override;
  Future<bool> IncrementAchievement(std::string id, int steps) override;
  void ShowAchievements() override;
  void ShowLeaderboard(const std::string& leaderboardId) override;

  Future<Selection> SelectSavedGame(const Picker& picker) override;
  Future<SavedGame> OpenSavedGame(std::string fileName, ConflictRule) override;
  Future<SavedData> ReadSavedGame(SavedGame game) override;
  Future<SavedGame> CommitSavedGame(SavedGame game, Update update, std::string bytes) override;

 private:
  ServiceStatus ForPlayer(ServiceStatus status) const { return signedIn ? status : ServiceStatus::Failed; }
  int64_t Number(const std::string& table, const std::string& id) const;
  /// Changes one number of the account, once the report has arrived.
  Future<bool> Report(std::string table, std::string id, std::function<int64_t(int64_t)> change);
  bool Store(std::string_view member, Json value);

  LocalService service{"game-services"};
  Json account;
  bool signedIn = false;
};

}  // namespace platform
