/*
 * Takes the download dialog through its offer, downloading and failure parts, and handles the
 * buttons of two smaller dialogs. Opening it resets the bar and asks for the batch's size; the
 * button starts the batch through AssetManagementController, which reports back by SetProgress and
 * then DownloadComplete or DownloadFailed. Between those reports Update moves the bar by time
 * alone.
 */
#include "services/downloads/download_dialog.h"

#include "platform/animation/animator.h"
#include "platform/device/host.h"
#include "platform/text/text.h"
#include "platform/ui/ui_rect.h"
#include "room/levels/level_order.h"
#include "services/downloads/asset_management_controller.h"
#include "shell/dialogs/ui_manager.h"

namespace services {

constexpr float kEmptyBarWidth = 106, kBarGrowth = 624;

REGISTER(DownloadDialog) {
  FIELDS(numberOfLevelsToDownload, parts, progressBar, percentProgressText, screenAnim, myId, fakeSpeed);
  OPERATIONS(DownloadButtonClicked, EnablePart, FillProgressBar);
  // Update divides by this number.
  type.Require("a batch needs a level",
               [](const DownloadDialog& dialog) { return dialog.numberOfLevelsToDownload > 0; });
}
REGISTER(DownloadOnWifiDialog) { type.Base<DownloadDialog>(); }
REGISTER(DownloadOnMobileDataDialog) { type.Base<DownloadDialog>(); }
REGISTER(NoInternetDialog) { OPERATIONS(ConnectButton); }
REGISTER(DamagedDownloadDialog) { OPERATIONS(TryAgain); }

void DownloadDialog::OnEnable() {
  ResetProgress();
  EnablePart(kOffer);
  AssetManagementController::instance->GetDownloadSizeFromDialog(numberOfLevelsToDownload, this);
}

void DownloadDialog::ResetProgress() {
  numberOfCompleted = 0;
  fakePercentage = 0;
  FillProgressBar(0);
}

void DownloadDialog::DownloadButtonClicked() {
  ResetProgress();
  EnablePart(kDownloading);
  // The flag must go up before the request: raised afterwards, it would undo the clearing by a
  // batch that ended within the call.
  downloadInProgress = true;
  AssetManagementController::instance->DownloadNextLevelsFromDialog(numberOfLevelsToDownload, this);  // may end at once
}

void DownloadDialog::Update() {
  if (!downloadInProgress) return;
  // The bar may run about one level ahead: with 2 of 8 finished it creeps to 3/8, or 0.375, and
  // waits there.
  if (fakePercentage < static_cast<float>(numberOfCompleted + 1) / static_cast<float>(numberOfLevelsToDownload)) {
    fakePercentage += kDeltaTime * fakeSpeed;
    FillProgressBar(fakePercentage);
  }
  // The last step can overshoot 1, hence the cap.
  percentProgressText->text = fmt::format("{}%", std::min(static_cast<int>(fakePercentage * 100), 100));
}

void DownloadDialog::SetProgress(int progress) {
  if (progress == numberOfLevelsToDownload) {
    // Stops Update, which would otherwise draw its own lower estimate over the full bar. A batch
    // shorter than numberOfLevelsToDownload does not get here and is ended by DownloadComplete.
    downloadInProgress = false;
    FillProgressBar(1);
  }
  numberOfCompleted = progress;
}

void DownloadDialog::DownloadComplete() {
  downloadInProgress = false;
  if (!shell::UIManager::instance->IsOpen(myId)) return;  // the player has left, and may be in a room by now
  shell::CloseDialog(myId);
  shell::ShowDialog(shell::DialogIDs::MainMenu);
}

void DownloadDialog::DownloadFailed() {
  EnablePart(kFailure);
  downloadInProgress = false;
}

void DownloadDialog::EnablePart(int part) {
  if (screenAnim) screenAnim->SetBool("isDownloading", part == kDownloading);
  for (int i = 0; i < parts.Count(); ++i) parts[i]->SetActive(i == part);
}

void DownloadDialog::FillProgressBar(float value) {
  // A value of 0 gives a width of 106, 0.5 gives 418 and 1 gives 730.
  progressBar->SetSizeDelta({kEmptyBarWidth + kBarGrowth * value, progressBar->SizeDelta().y});
}

void NoInternetDialog::ConnectButton() { Host::OpenAppSettings(); }

void DamagedDownloadDialog::TryAgain() {
  shell::CloseDialog(shell::DialogIDs::DamagedDownloadDialog);
  const auto order = room::LevelOrder::instance;
  order->SpawnLevelByIndex(order->startedLevelIndex, true);
}

}  // namespace services
