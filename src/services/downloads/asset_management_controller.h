#pragma once

#include "game.h"
#include "platform/content/content.h"
#include "room/levels/single_level.h"

namespace services {

class DownloadDialog;

/// Knows which levels are still to be downloaded, fetches them in the background as the connection allows, and raises
/// the wall, one of four dialogs, when the player is about to run out of levels.
class AssetManagementController final : public Component {
 public:
  static void Describe(Type<AssetManagementController>& type);
  static inline Ref<AssetManagementController> instance;

  /// Notes the level as online if any of its content is missing.
  Routine CheckLevelDownloadState(Shared<room::SingleLevel> level, Content::Match mergeMode);
  bool DidHitTheWall() const;
  /// Raises the wall if it is hit, though never as the game starts; otherwise downloads in the background.
  void LevelsLoaded(bool onGameStarted);
  void LevelFinishedReaction() { LevelsLoaded(false); }

  void DownloadNextLevelsFromDialog(int count, Ref<DownloadDialog> returnHere);
  void GetDownloadSizeFromDialog(int count, Ref<DownloadDialog> returnHere);

  /// Closes the loader's no-connection dialog as soon as there is a connection.
  void NoInternetOnLevelLoadShown();
  void StopCheckingOnRepeat() { connectionCheck.Stop(); }

  /// In megabytes.
  static int GetAvailableSpace();
  static void CleanCache();

 private:
  using Levels = List<Shared<room::SingleLevel>>;

  void Awake() override;
  void Start() override;

  Future<bool> checkInternetConnection() const;
  Routine CheckInternetOnRepeat();
  bool IsOnMobileData() const;
  void ShowWall(bool connected) const;
  void DownloadInBackground();
  Routine DownloadSingleLevel(Shared<room::SingleLevel> level);
  Routine DownloadAllLevels();
  Routine DownloadNextXLevels(int count, Ref<DownloadDialog> dialog);
  Routine GetSizeNextXLevels(int count, Ref<DownloadDialog> dialog);
  /// Sets `failed` if it does.
  Routine PreloadAssetsCoroutine(Shared<room::SingleLevel> level, bool* failed = nullptr);
  void RefreshLevelsList();

  int builtInLevels = 0;    // so many of the first need no download
  std::string testAdrress;  // the probe: a web address, or a file of the bundles' server
  bool forceWall = false, forceOffline = false, forceLowStorage = false, forceMobileData = false;  // for testing

  Levels onlineLevels;
  bool isCurrentlyDownloading = false, downloadFromDialogStarted = false;
  RoutineHandle connectionCheck;
};

}  // namespace services
