#pragma once

#include "platform/online/service.h"
#include "platform/scene/future.h"

namespace platform {

/// The player's account, with its achievements, leaderboard and saved games. All but signing in needs the sign-in.
class GameServices : public Service<GameServices> {
 public:
  struct Player {
    std::string name, imageAddress;
  };

  struct Picker {
    std::string title;
    int mostShown = 1;  // the latest ones
    bool canCreate = false, canDelete = false;
  };
  struct Selection {
    enum class Status { SavedGameSelected, UserClosedUI, AuthenticationError, InternalError };
    Status status = Status::AuthenticationError;
    std::string fileName;  // empty for a new game
  };
  /// Which version stands when two devices have written the same saved game.
  enum class ConflictRule { MostRecentlySaved, LongestPlayTime };
  struct SavedGame {
    ServiceStatus status = ServiceStatus::Failed;
    std::string fileName, description;
  };
  struct SavedData {
    ServiceStatus status = ServiceStatus::Failed;
    std::string bytes;  // empty if nothing was ever written
  };
  struct Update {
    double playedSeconds = 0;
    std::string description, pngCover;
  };

  /// May ask the player first. Answers whether they are signed in.
  virtual Future<bool> Authenticate() { return Future<bool>::Of(false); }
  virtual bool IsAuthenticated() const { return false; }
  virtual Player LocalPlayer() const { return {}; }
  virtual void SignOut() {}

  // These answer whether the report arrived.

  virtual Future<bool> ReportScore(std::string /*leaderboardId*/, int /*score*/) { return Future<bool>::Of(false); }
  /// 100 unlocks it.
  virtual Future<bool> ReportProgress(std::string /*achievementId*/, int /*percent*/) {
    return Future<bool>::Of(false);
  }
  virtual Future<bool> IncrementAchievement(std::string /*id*/, int /*steps*/) { return Future<bool>::Of(false); }

  virtual void ShowAchievements() {}
  virtual void ShowLeaderboard(const std::string& /*leaderboardId*/) {}

  virtual Future<Selection> SelectSavedGame(const Picker&) { return Future<Selection>::Of({}); }
  /// A name that is not there yet opens an empty game.
  virtual Future<SavedGame> OpenSavedGame(std::string /*fileName*/, ConflictRule) { return Future<SavedGame>::Of({}); }
  virtual Future<SavedData> ReadSavedGame(SavedGame) { return Future<SavedData>::Of({}); }
  virtual Future<SavedGame> CommitSavedGame(SavedGame, Update, std::string /*bytes*/) {
    return Future<SavedGame>::Of({});
  }
};

}  // namespace platform
