/*
 * Keeps track of levels whose content is missing and chooses between fetching them and raising the
 * wall. CheckLevelDownloadState fills onlineLevels, and LevelsLoaded tests the connection before
 * it acts. Batches are picked from the play order by each level's downloadState, not from
 * onlineLevels, which serves to tell whether anything is pending. PreloadAssetsCoroutine marks a
 * level as downloaded, and RefreshLevelsList then drops it. isCurrentlyDownloading holds off a new
 * background run, while a dialog's batch heeds only downloadFromDialogStarted and so can run
 * beside one.
 */
#include "services/downloads/asset_management_controller.h"

#include "platform/content/bundles.h"
#include "platform/device/device.h"
#include "platform/net/web.h"
#include "room/levels/level_order.h"
#include "services/downloads/download_dialog.h"
#include "shell/dialogs/ui_manager.h"

namespace services {
namespace {

using room::LevelOrder;
using room::SingleLevel;
using shell::DialogIDs;
using enum SingleLevel::DownloadState;

// Megabytes.
constexpr int kSpaceAtTheWall = 40, kSpaceOnMobileData = 6, kSpaceUsedUp = 4;
constexpr float kUnknownSize = 20, kBytesPerMegabyte = 1'000'000;

constexpr float kRecheckSeconds = 1;

/// The first `count` levels of the play order that are still to be downloaded.
List<Shared<SingleLevel>> NextOnlineLevels(int count = std::numeric_limits<int>::max()) {
  // A separate list, so a caller can loop over it across awaits while the levels change state. If
  // the first level is downloaded and the next two are not, a count of 1 gives the second.
  List<Shared<SingleLevel>> levels;
  for (const auto& level : LevelOrder::instance->finalLevels) {
    const bool online = level->downloadState == NotDownloaded || level->downloadState == NotButShouldBeDownloaded;
    if (online && levels.Count() < count) levels.push_back(level);
  }
  return levels;
}

}  // namespace

REGISTER(AssetManagementController) {
  FIELDS(builtInLevels, testAdrress, forceWall, forceOffline, forceLowStorage, forceMobileData, isCurrentlyDownloading);
  OPERATIONS(LevelsLoaded, LevelFinishedReaction, CleanCache);
}

void AssetManagementController::Awake() {
  // A later copy removes itself before it can replace the instance that is kept across scenes.
  if (instance) return DestroyNow(node());
  instance = this;
  KeepAcrossScenes(node());
}

void AssetManagementController::Start() {
  // The level order starts later, so its levels still stand as they were authored.
  const Levels& levels = LevelOrder::instance->defaultLevels;
  // The smaller bound guards against a builtInLevels larger than the list.
  for (int i = 0; i < std::min(builtInLevels, levels.Count()); ++i) Bundles::KeepBuiltIn(levels[i]->levelName);
}

Routine AssetManagementController::CheckLevelDownloadState(Shared<SingleLevel> level, Content::Match mergeMode) {
  const Content::Locations locations = co_await Content::Find(level->GetLabelsForDownload(), mergeMode);
  // A failed look-up falls through and counts as missing content, just like a size above zero.
  if (locations && Content::DownloadSize(*locations) == 0) co_return;
  Log("AssetManagement {} is not downloaded", level->levelName);
  level->SetDownloadState(NotDownloaded);
  // The same level can be checked more than once, but must be listed once.
  if (!onlineLevels.Contains(level)) onlineLevels.push_back(level);
}

bool AssetManagementController::DidHitTheWall() const {
  // The end of the playable levels is no wall by itself: something must still be pending, unless
  // forceWall is set.
  return forceWall || (!onlineLevels.empty() && LevelOrder::instance->IsWallHit());
}

Future<bool> AssetManagementController::checkInternetConnection() const {
  const bool onServer = !Web::IsWebAddress(testAdrress);
  // With no server to ask for the test file, the device's own word has to do, and the future is
  // answered at once.
  if (onServer && !Bundles::HasServer()) return Future<bool>::Of(Device::IsOnline());
  const Future<bool> connected;
  // The answer comes after this method has returned, so the callback keeps its own copy of the
  // future and delivers through that.
  Web::Get(onServer ? Bundles::AddressOf(testAdrress) : testAdrress).Then([connected](const WebResponse& response) {
    Log("INTERNET TEST : {}", response.IsOk() ? "connected" : response.error);
    connected.Deliver(response.IsOk());
  });
  return connected;
}

void AssetManagementController::LevelsLoaded(bool onGameStarted) {
  if (onlineLevels.empty()) return;
  checkInternetConnection().Then(this, [this, onGameStarted](bool answered) {
    // forceOffline changes the answer here only; CheckInternetOnRepeat goes by the real one.
    const bool connected = answered && !forceOffline;
    // As the game starts, a wall that is hit does not stop the flow, and the background download
    // below gets its chance.
    if (DidHitTheWall() && !onGameStarted) return ShowWall(connected);
    if (connected) DownloadInBackground();
  });
}

bool AssetManagementController::IsOnMobileData() const {
  // Whatever is not a local network counts as mobile data, so ShowWall has to ask about the
  // connection first.
  return Device::Network() != Reachability::LocalNetwork || forceMobileData;
}

void AssetManagementController::ShowWall(bool connected) const {
  using enum DialogIDs;
  const bool lowSpace = GetAvailableSpace() < kSpaceAtTheWall || forceLowStorage;
  // The order sets the priority. With 30 megabytes free and no connection the player is asked to
  // clear space, as 30 is below 40.
  const DialogIDs wall = lowSpace           ? AdditionalContentClearSpaceDialog
                         : !connected       ? AdditionalContentConnectToInternetDialog
                         : IsOnMobileData() ? AdditionalContentMobileDataDialog
                                            : AdditionalContentWifiDialog;
  Log("INTERNET TEST : the wall shows {}", EnumName(wall));
  for (const DialogIDs id : {ChooseLevel, MainMenu, Cinematic, GamePlayMenu}) shell::CloseDialog(id);
  shell::ShowDialog(wall);
}

void AssetManagementController::DownloadInBackground() {
  if (isCurrentlyDownloading) return;
  if (!IsOnMobileData()) {
    StartRoutine(DownloadAllLevels());
  } else if (GetAvailableSpace() >= kSpaceOnMobileData && !forceLowStorage) {
    // On mobile data one call fetches a single level at most, and an empty list starts nothing.
    for (const auto& level : NextOnlineLevels(1)) StartRoutine(DownloadSingleLevel(level));
  }
}

Routine AssetManagementController::DownloadSingleLevel(Shared<SingleLevel> level) {
  isCurrentlyDownloading = true;
  co_await PreloadAssetsCoroutine(level);
  isCurrentlyDownloading = false;
  // This runs after a failure too; the level then keeps its state and stays listed for another
  // try.
  RefreshLevelsList();
}

Routine AssetManagementController::DownloadAllLevels() {
  isCurrentlyDownloading = true;
  for (const auto& level : NextOnlineLevels()) {
    // Space is measured again before each level, since the one before it has used some up.
    if (GetAvailableSpace() <= kSpaceUsedUp) {
      Log("AssetManagement no more space");
      break;
    }
    // No failure flag is passed, so a level that fails is skipped and the loop goes on to the
    // next.
    co_await PreloadAssetsCoroutine(level);
  }
  Log("INTERNET TEST AssetManagement All levels downloaded");
  co_await NextFrame();
  isCurrentlyDownloading = false;
  RefreshLevelsList();
}

void AssetManagementController::DownloadNextLevelsFromDialog(int count, Ref<DownloadDialog> returnHere) {
  // A request made during a running batch is dropped; that batch keeps reporting to the dialog it
  // began with.
  if (!downloadFromDialogStarted) StartRoutine(DownloadNextXLevels(count, returnHere));
}

Routine AssetManagementController::DownloadNextXLevels(int count, Ref<DownloadDialog> dialog) {
  isCurrentlyDownloading = downloadFromDialogStarted = true;
  bool downloadFailed = false;  // of this run alone: a background one may be failing beside it
  int finished = 0;
  for (const auto& level : NextOnlineLevels(count)) {
    // Lack of space and a failed download end the batch alike. If the third of eight levels fails,
    // the dialog hears of progress 1 and 2, then of the failure.
    downloadFailed = GetAvailableSpace() <= kSpaceUsedUp;
    if (downloadFailed) Log("no more space");
    if (!downloadFailed) co_await PreloadAssetsCoroutine(level, &downloadFailed);
    if (downloadFailed) break;
    dialog->SetProgress(++finished);
  }
  // When no level is pending the loop never runs, and the batch counts as complete straight away.
  downloadFailed ? dialog->DownloadFailed() : dialog->DownloadComplete();
  isCurrentlyDownloading = downloadFromDialogStarted = false;
  RefreshLevelsList();
}

Routine AssetManagementController::PreloadAssetsCoroutine(Shared<SingleLevel> level, bool* failed) {
  const Content::Locations locations = co_await Content::Find(level->GetLabelsForDownload(), Content::Match::Any);
  // Download is reached only if the look-up succeeded.
  const bool arrived = locations && co_await Content::Download(*locations);
  if (arrived) level->SetDownloadState(Downloaded);
  // The flag is written on failure alone, so the caller must have set it to false beforehand.
  if (!arrived && failed) *failed = true;
}

void AssetManagementController::GetDownloadSizeFromDialog(int count, Ref<DownloadDialog> returnHere) {
  StartRoutine(GetSizeNextXLevels(count, returnHere));
}

Routine AssetManagementController::GetSizeNextXLevels(int count, Ref<DownloadDialog> dialog) {
  List<std::string> labels;
  for (const auto& level : NextOnlineLevels(count))
    std::ranges::copy(level->GetLabelsForDownload(), back_inserter(labels));
  const Content::Locations locations = co_await Content::Find(labels, Content::Match::Any);
  const int64_t bytes = locations ? Content::DownloadSize(*locations) : -1;
  // A failed look-up gives -1, and that or a size of 0 is shown as 20 megabytes; 35,000,000 bytes
  // give 35.
  dialog->SetSizeOfDownload(bytes > 0 ? static_cast<float>(bytes) / kBytesPerMegabyte : kUnknownSize);
}

void AssetManagementController::RefreshLevelsList() {
  onlineLevels.RemoveIf([](const auto& level) { return level->downloadState == Downloaded; });
}

void AssetManagementController::NoInternetOnLevelLoadShown() {
  // Ends the earlier loop first, so that repeated calls leave one probe running.
  connectionCheck.Stop();
  connectionCheck = StartRoutine(CheckInternetOnRepeat());
}

Routine AssetManagementController::CheckInternetOnRepeat() {
  for (bool connected = false; !connected; connected = co_await checkInternetConnection()) {
    // The wait comes before each probe, and the next round starts only once the answer is in.
    co_await Seconds(kRecheckSeconds);
  }
  shell::CloseDialog(DialogIDs::NoInternetLevelDialog);
}

int AssetManagementController::GetAvailableSpace() { return Device::FreeMegabytes(); }

void AssetManagementController::CleanCache() {
  Log("AssetManagement {}", Bundles::ClearCache() ? "Successfully cleaned the cache." : "Cache is being used.");
}

}  // namespace services
