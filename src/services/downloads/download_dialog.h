#pragma once

#include "game.h"
#include "shell/dialogs/dialog_ids.h"

namespace platform {
class Animator;
class Text;
class UiRect;
}  // namespace platform

namespace services {

/// Offers the next batch of levels, and shows its download on a bar that creeps ahead of the finished ones.
class DownloadDialog : public Component {
 public:
  static void Describe(Type<DownloadDialog>& type);

  void DownloadButtonClicked();
  void SetSizeOfDownload(float size) const { Log("SetSizeOfDownload: {}", size); }
  /// So many levels of the batch have arrived.
  void SetProgress(int progress);
  void DownloadComplete();
  void DownloadFailed();
  void EnablePart(int part);
  void FillProgressBar(float value);

 private:
  enum Part { kOffer, kDownloading, kFailure };

  void OnEnable() override;
  void Update() override;
  void ResetProgress();

  int numberOfLevelsToDownload = 8;
  List<Ref<Node>> parts;  // by `Part`
  Ref<UiRect> progressBar;
  Ref<Text> percentProgressText;
  Ref<Animator> screenAnim;
  shell::DialogIDs myId{};
  float fakeSpeed = 0.2f;  // of the whole bar, each second

  int numberOfCompleted = 0;
  bool downloadInProgress = false;
  float fakePercentage = 0;
};

class DownloadOnWifiDialog final : public DownloadDialog {
 public:
  static void Describe(Type<DownloadOnWifiDialog>& type);
};

class DownloadOnMobileDataDialog final : public DownloadDialog {
 public:
  static void Describe(Type<DownloadOnMobileDataDialog>& type);
};

class NoInternetDialog final : public Component {
 public:
  static void Describe(Type<NoInternetDialog>& type);

  /// Opens the system's settings page of the app.
  static void ConnectButton();
};

/// Tells that a room's download came damaged, over the menu.
class DamagedDownloadDialog final : public Component {
 public:
  static void Describe(Type<DamagedDownloadDialog>& type);

  /// Loads the room again, from a new download.
  static void TryAgain();
};

}  // namespace services
