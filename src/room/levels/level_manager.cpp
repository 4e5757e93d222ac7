/*
 * Fills a room's holders with a level's content, pass after pass, and starts play once objects and
 * sounds are in. LoadLevel resets the load's state and starts one routine that fills holder after
 * holder. A failed pass is sorted by cause into damaged files, a damaged download or no
 * connection, which decides between giving up and trying again. A complete pass is wired to the
 * room and then meets the sound callbacks at a shared gate. singleLevel must be set before
 * LoadLevel, and old content must be cleared separately, since filling only adds to the holders.
 */
#include "room/levels/level_manager.h"

#include "guidance/hints/hint_hand_controller.h"
#include "guidance/hints/hint_manager.h"
#include "guidance/tutorial/tutorial_controller.h"
#include "meta/economy/economy_manager.h"
#include "platform/content/bundles.h"
#include "platform/content/content.h"
#include "platform/content/documents.h"
#include "platform/graphics/texture.h"
#include "platform/text/text.h"
#include "platform/ui/button.h"
#include "room/camera/camera_move_controller.h"
#include "room/interactables/interaction_controller.h"
#include "room/inventory/asset_bar.h"
#include "room/levels/level_order.h"
#include "room/reactions/reaction_controller.h"
#include "room/rules/single_level_controller.h"
#include "room/zoom/zoom_zone_controller.h"
#include "services/ads/ads_manager.h"
#include "services/downloads/addressables_loaders.h"
#include "services/downloads/asset_management_controller.h"
#include "shell/audio/sound_manager.h"
#include "shell/countdown/timer_controller.h"
#include "shell/dialogs/back_key.h"
#include "shell/dialogs/ui_manager.h"
#include "shell/screens/gameplay_screen.h"
#include "shell/screens/loading_panel.h"

namespace room {
namespace {

using services::AssetManagementController;
using shell::DialogIDs;
using shell::LoadingPanel;

constexpr float kWiringDelay = 0.3f;  // lets the new content start first
constexpr float kRetryDelay = 5;
// A damaged download is fetched again this many times, the wait growing by this much each time.
constexpr int kDamagedDownloadRetries = 2;
constexpr float kDamagedRetryDelay = 3;
constexpr float kLateDestroyDelay = 1;
constexpr float kLabelLoadPause = 0.1f;

// The button that leaves a zoom zone is only ever switched on here, so a load that disables the
// rest leaves it as it was.
void SetHudInteractable(bool interactable) {
  const auto screen = shell::GameplayScreen::instance;
  if (!screen) return;
  for (const Ref<Node>& button : {screen->helpButton, screen->settingsButton, screen->coinBalanceButton}) {
    if (button) button->Get<Button>()->interactable = interactable;
  }
  if (interactable && screen->exitZoomZoneButton) screen->exitZoomZoneButton->interactable = true;
}

}  // namespace

REGISTER(LevelManager) {
  FIELDS(levelInfoText, singleLevel, holders);
  OPERATIONS(LoadLevel, DestroyCurrent, WaitAndDestroyCurrent, StopLoadingLevel, ResetLevelTasks,
             InitAndWaitUntilLoaded);
}

// Content must carry both labels, as FillHolder searches with Match::All. An Environment holder
// asks for its type and the world, so levels of one world share that content; other holders ask
// for their type and the level's own name.
List<std::string> LevelManager::LabelsFor(AddressablesHolder::AddressableType type, const SingleLevel& level) {
  const bool perWorld = type == AddressablesHolder::AddressableType::Environment;
  return {EnumName(type), perWorld ? EnumName(level.levelWorld) : level.levelName};
}

Shared<SingleLevel> LevelManager::GetLevelFromRecources(std::string_view world, std::string_view levelName) {
  const std::string path = fmt::format("Levels/{}/{}.json", world, levelName);
  return HasDocument(path) ? LoadRecord<SingleLevel>(path) : nullptr;
}

void LevelManager::LoadLevel(TypeOfLoading typeOfLoading) {
  loading.Stop();
  const auto sounds = shell::SoundManager::instance;
  // The flags are set before the sounds are requested, so that an arrival reported during the
  // request is not wiped out. Without a sound manager both sound flags count as arrived, and play
  // waits for the objects alone.
  soundsLoaded = !sounds;
  // Once the interface's sounds have arrived they stay counted for later loads; only the level's
  // sounds and objects are awaited anew.
  uiSoundsLoaded = uiSoundsLoaded || !sounds;
  prefabsLoaded = false;
  currentTypeOfLoading = typeOfLoading;
  isCurrentlyLoadingLevel = true;
  damaged = downloading = false;
  // What the room left showed is not coming back: kept until the next is in, both rooms' pictures would be in memory.
  Texture::LetGoOfUnheld();

  if (InteractionController::instance) InteractionController::instance->Setup();
  SetHudInteractable(false);
  if (sounds) {
    sounds->LoadSoundsForLevel(singleLevel->levelName);
    sounds->LoadMusicForWorld(singleLevel->levelWorld);
  }
  // The routine gets its own share of the level, so its labels stay the same through all passes
  // even if singleLevel is replaced.
  loading = StartRoutine(LoadPrefabsFromAddressables(singleLevel));
}

void LevelManager::Awake() {
  instance = this;
  // A download left behind goes on, and a later visit to the room takes it up.
  shell::ListenToBackKey(this, [this] {
    // At other times this listener ignores the key, so a room that is merely being built from
    // content already there is not abandoned halfway.
    if (waitingForContent || downloading) GiveUp(DialogIDs::MainMenu);
  });
}

Routine LevelManager::LoadPrefabsFromAddressables(Shared<SingleLevel> level) {
  int damagedDownloads = 0;
  while (true) {
    // Each pass starts over with clean flags and fills every holder again, which is why a failed
    // pass has to empty them before the next one.
    allLoaded = true;
    damagedInPass = damagedDownloadInPass = false;
    holdersLoaded = 0;
    for (const auto& holder : holders) {
      // LevelOrder reads this to choose between asking for a stop, which is honoured just below,
      // and spawning the next level itself.
      fillingHolders = true;
      co_await FillHolder(LabelsFor(holder->type, *level), holder->node());
      fillingHolders = false;
      // The request is looked at only after a holder is done, and is cleared in the same step so
      // that it cannot stop the next load too. Returning here keeps the abandoned level from
      // reaching LoadingFinished.
      if (std::exchange(levelLoadingStopped, false)) {
        LevelOrder::instance->SpawnLevelFromStopped();
        co_return;
      }
    }
    if (allLoaded) break;
    // Damage in what is already there goes first: if the same pass also had a damaged download,
    // fetching that again would still leave the room incomplete.
    if (damagedInPass) co_return GiveUpDamaged();
    waitingForContent = true;
    if (damagedDownloadInPass) {
      // The server is there and sends something else: waiting for a connection would not mend that.
      CloseNoConnection();
      // The count covers the whole load, and passes lost to the connection do not reset it. The
      // first damaged download makes it 1 and waits 3 seconds, the second makes it 2 and waits 6,
      // and the third makes it 3, which is over the limit and gives up.
      if (++damagedDownloads > kDamagedDownloadRetries) {
        LogError("The download of level {} is damaged", level->levelName);
        co_return GiveUp(DialogIDs::DamagedDownloadDialog);
      }
      EmptyHolders(DestroyNow);
      co_await Seconds(kDamagedRetryDelay * static_cast<float>(damagedDownloads));
    } else {
      OfferRetry();
      co_await Seconds(kRetryDelay);
    }
    waitingForContent = false;
  }
  co_await Seconds(kWiringDelay);
  LoadingFinished();
}

// Finds the content, downloads what is lacking and instantiates it under the holder. Nothing is
// returned: failures are left in allLoaded and the two damage flags, which the calling routine
// reads at the end of the pass.
Routine LevelManager::FillHolder(List<std::string> labels, Ref<Node> holder) {
  const auto panel = LoadingPanel::instance;
  if (panel && panel->isFirstLoading) {
    if (!*LoadingPanel::loadingShown) panel->ShowLoading(LoadingPanel::LoadingOrigin::SortWaitToCreate);
    panel->SetLoader(holdersLoaded, holders.Count());
  }

  const auto locations = co_await Content::Find(labels, Content::Match::All, ContentLocation::Kind::Node);
  // No search result fails the pass, and the loop below then runs over an empty list. An empty
  // result that was found is no failure.
  if (!locations) allLoaded = false;
  // After one failure the pass is lost, so the other holders do not ask the server again.
  if (allLoaded && Content::DownloadSize(*locations) > 0) {
    // Set only around the wait for the server, so that the back key can leave the load during it.
    downloading = true;
    // The outcome is not read here; a download that did not succeed shows when its content cannot
    // be instantiated below.
    co_await Content::Download(*locations);
    downloading = false;
  }
  for (const ContentLocation& location : locations.value_or(List<ContentLocation>())) {
    // One failure does not end the loop, so the remaining locations can still add to the damage
    // flags that decide what follows the pass.
    if (co_await Content::Instantiate(location, holder)) continue;
    Log("loading.. handle failed {}", location.key);
    allLoaded = false;
    // It was there to be read, from the game's own files or a finished download, and still could not be built.
    if (!Content::IsFailing() && !Bundles::IsMissing(location.bundle)) damagedInPass = true;
    if (Bundles::CameDamaged(location.bundle)) damagedDownloadInPass = true;
  }
  // Read again when the room is loaded again; kept, every room visited would stay in memory.
  if (locations) Content::LetGoOfTrees(*locations);
  if (panel) panel->SetLoader(holdersLoaded, holders.Count());
  ++holdersLoaded;
}

void LevelManager::OfferRetry() {
  // Remembered so that whichever way the load goes on, by success, a server answer or giving up,
  // the dialog is closed once.
  didShowNoInternet = true;
  shell::ShowDialog(DialogIDs::NoInternetLevelDialog);
  if (const auto downloads = AssetManagementController::instance) downloads->NoInternetOnLevelLoadShown();
  EmptyHolders(DestroyNow);
}

void LevelManager::CloseNoConnection() {
  // The server has answered, so what said there was no connection no longer holds.
  if (std::exchange(didShowNoInternet, false)) shell::CloseDialog(DialogIDs::NoInternetLevelDialog);
  // This dialog has no flag here, so it is closed without asking whether it was shown.
  shell::CloseDialog(DialogIDs::AdditionalContentConnectToInternetDialog);
}

void LevelManager::GiveUpDamaged() {
  LogError("The files of level {} are damaged", singleLevel->levelName);
  GiveUp(DialogIDs::DamagedLevelDialog);
}

// Stops the routine first, so that no further pass refills the holders emptied here.
// isCurrentlyLoadingLevel stays set, and it is the damaged flag that makes IsRoomLoading answer
// false until the next LoadLevel clears it.
void LevelManager::GiveUp(DialogIDs shown) {
  loading.Stop();
  damaged = true;
  waitingForContent = downloading = false;
  EmptyHolders(DestroyNow);
  if (const auto downloads = AssetManagementController::instance) downloads->StopCheckingOnRepeat();
  if (std::exchange(didShowNoInternet, false)) shell::CloseDialog(DialogIDs::NoInternetLevelDialog);
  if (const auto panel = LoadingPanel::instance) {
    panel->isFirstLoading = false;  // so that hiding it leads to the menu, not into the room
    panel->HideLoading();
  }
  shell::ShowDialog(shown);
}

// The caller picks the way of destroying: paths that retry or give up pass DestroyNow, so no
// remains stand beside the next pass's objects, while leaving a level passes Destroy.
void LevelManager::EmptyHolders(void (*destroy)(Ref<Object>)) {
  for (const auto& holder : holders) {
    for (const Ref<Node>& child : holder->node().Children()) destroy(child);
  }
}

void LevelManager::DestroyCurrent() {
  if (AssetBar::instance) AssetBar::instance->Deselect(false, true);
  EmptyHolders(Destroy);
}

// Removes whatever the holders contain when the second is over, not what they contained at the
// call, so new content must not be put in them meanwhile.
Routine LevelManager::WaitAndDestroyCurrent() {
  co_await Seconds(kLateDestroyDelay);
  EmptyHolders(Destroy);
}

Routine LevelManager::InitAndWaitUntilLoaded(std::string label) {
  List<ContentLocation> locations;
  co_await services::AddressableLocationLoader::GetAll(label, locations);
  for (const ContentLocation& location : locations) Log("{}", location.key);
  co_await Seconds(kLabelLoadPause);
  co_await services::CreateAddressablesLoader::ByLoadedAddress(locations, Assets);
  Log("InitAndWaitUntilLoaded FINISHED");
}

// Wires the finished room. The reaction and rules controllers must exist, as they are used
// unchecked; the other controllers are optional.
void LevelManager::LoadingFinished() {
  if (const auto downloads = AssetManagementController::instance) downloads->StopCheckingOnRepeat();
  if (std::exchange(didShowNoInternet, false)) shell::CloseDialog(DialogIDs::NoInternetLevelDialog);
  ReactionController::instance->FindInInteractables();
  if (ZoomZoneController::instance) ZoomZoneController::instance->Setup();

  SingleLevelController& rules = *SingleLevelController::instance;
  // Called while the rules still point to the level being left; the new one is assigned only
  // afterwards, and Setup follows once it is in place.
  rules.LevelWillBeSwitched();
  if (levelInfoText) levelInfoText->text = singleLevel->levelTextName;
  rules.level = singleLevel;
  SingleLevelController::staticLevel = singleLevel;
  singleLevel->FixAquariumTasks();
  if (const auto hints = guidance::HintManager::instance) hints->Setup();
  if (const auto hand = guidance::HintHandController::instance) hand->Setup();
  rules.Setup();
  if (InteractionController::instance) InteractionController::instance->SetupInteractableCollections();
  singleLevel->SetAllNotCompleted();

  // Comes after the wiring because it can start the level on the spot, if the sounds are already
  // in. Otherwise the last sound callback starts it.
  Arrived(prefabsLoaded);
  if (const auto ads = services::AdsManager::instance) ads->CheckBanner(false);
}

void LevelManager::SoundsForLevelLoaded() { Arrived(soundsLoaded); }
void LevelManager::UISoundsLoaded() { Arrived(uiSoundsLoaded); }

// Marks one part as there, and the part that completes the three starts the level. A part reported
// twice returns at once, so a repeated callback cannot start the level again. With both sounds in,
// for example, the objects' arrival makes the third and play begins.
void LevelManager::Arrived(bool& part) {
  if (std::exchange(part, true)) return;
  if (soundsLoaded && prefabsLoaded && uiSoundsLoaded) LevelActuallyFullyLoaded();
}

void LevelManager::LevelActuallyFullyLoaded() {
  LogError("LOADING LEVEL ACTUALLY FULLY LOADED : {}", singleLevel->levelName);
  ReactionController::instance->InvokeReaction(kLevelLoaded);
  if (AssetBar::instance) AssetBar::instance->Setup();
  if (CameraMoveController::instance) CameraMoveController::instance->Setup();
  if (const auto economy = meta::EconomyManager::instance) economy->Setup();
  singleLevel->SetLevelStartTime();
  levelStarted->Raise();
  // Cleared after levelStarted is raised, so its listeners still see a load under way, while the
  // steps below already see it finished.
  isCurrentlyLoadingLevel = false;

  SetHudInteractable(true);
  if (LoadingPanel::instance) LoadingPanel::instance->HideLoading();
  if (LevelOrder::instance) LevelOrder::instance->LevelLoaded();
  shell::TimerController::levelStart->Raise(singleLevel);
  if (const auto tutorial = guidance::TutorialController::instance) tutorial->LevelLoaded(singleLevel->levelName);
}

}  // namespace room
