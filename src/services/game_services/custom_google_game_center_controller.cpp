/*
 * Signs the player in to the platform's game services and sends scores, achievements and saved
 * games through that session. Successful sign-ins lead to LogInCallback, which stores the player's
 * name and picture and sends what was held back. A score or achievement raises a flag in Prefs
 * before it is sent and loses it once its arrival is confirmed, so ReportPending can repeat it
 * after a later sign-in, even in another run. Saved games are opened by name or through a picker,
 * then written or read.
 */
#include "services/game_services/custom_google_game_center_controller.h"

#include "meta/backend/cloud_backend_controller.h"
#include "platform/device/device.h"
#include "platform/storage/prefs.h"
#include "room/constants.h"
#include "room/levels/level_order.h"
#include "room/levels/save_load_controller.h"
#include "services/game_services/game_services_controller.h"

namespace services {
namespace {

using room::Constants;
using room::SaveLoadController;
using ConflictRule = GameServices::ConflictRule;

constexpr const char* kDidLogIn = "DidLogInGPG";
constexpr int kLogInChecks = 10;
constexpr float kLogInCheckSeconds = 0.5f, kScreenDelay = 1, kLoaderSeconds = 1;
constexpr int kSavesShown = 4;

}  // namespace

REGISTER(CustomAppleGameCenterController) {}

REGISTER(CustomGoogleGameCenterController) {
  FIELDS(gpgLeaderboardId, mAutoSaveName, loadingObj, imageForSaveProgres);
  OPERATIONS(Initialize, LogIn, LogOut, PublishScoreToLeaderboard, UnlockAchievement, IncrementAchievement,
             ShowLeaderBoard, ShowAchievements, AutoSave, SaveToCloud, LogInForLoad, LoadFromCloud);
}

void CustomGoogleGameCenterController::Initialize(bool forceLogIn) {
  // Set first, because scores and achievements are not sent without it, and ReportPending below
  // goes through those same methods.
  initialized = true;
  if (IsUserLoggedIn() || currentlyLoggingIn) {
    // A save or a load came first.
    LogWarning("Ignoring repeated call to Authenticate().");
    // A sign-in before this call ran LogInCallback while initialized was still false, so its
    // reports were held back and go out now. If the sign-in is still under way, its callback will
    // send them.
    if (IsUserLoggedIn()) ReportPending();
  } else if (Prefs::Has(kDidLogIn) || forceLogIn) {
    // Unless forced, this happens only for a player who has signed in before and not logged out
    // since.
    LogIn(false);
  }
}

void CustomGoogleGameCenterController::LogIn(bool save) {
  if (IsUserLoggedIn()) return LogInCallback();
  currentlyLoggingIn = true;
  Authenticate([this, save] {
    // The empty name makes SaveToCloud open the picker.
    if (save) SaveToCloud("");
  });
}

void CustomGoogleGameCenterController::LogInForLoad() {
  IsUserLoggedIn() ? LoadFromCloud() : Authenticate([this] { LoadFromCloud(); });
}

void CustomGoogleGameCenterController::Authenticate(std::function<void()> then) {
  GameServices::Get().Authenticate().Then(this, [this, then](bool signedIn) {
    currentlyLoggingIn = false;
    if (signedIn) {
      LogInCallback();
      then();
    } else {
      // A refusal may still turn into a session a little later. The routine then finishes the
      // sign-in, but does not run the save or load that was waiting in then.
      StartRoutine(CheckLogInWithDelay());
    }
  });
}

Routine CustomGoogleGameCenterController::CheckLogInWithDelay() {
  // Ten checks with half a second after each give a late sign-in about five seconds.
  for (int check = 0; check < kLogInChecks; ++check) {
    if (IsUserLoggedIn()) co_return LogInCallback();
    co_await Seconds(kLogInCheckSeconds);
  }
  currentlyLoggingIn = false;
}

void CustomGoogleGameCenterController::LogInCallback() {
  isLoggedIn = true;
  currentlyLoggingIn = false;
  // Initialize asks only whether the key exists, not what it holds.
  Prefs::SetString(kDidLogIn, "aaa");
  const GameServices::Player player = GameServices::Get().LocalPlayer();
  Constants::myPlayerName = player.name;
  Constants::myAvatarUrl = player.imageAddress;
  Prefs::SetString("playerName", player.name);
  Prefs::SetString("playerAvatarURL", player.imageAddress);

  ReportPending();
  const auto facade = GameServicesController::instance;
  // Passes on a tutorial that was finished before this sign-in.
  if (facade && Prefs::Has("TutorialCompleted")) facade->TutorialCompleted();
  if (const auto backend = meta::CloudBackendController::instance) backend->LiveOpsPlayerLoggedIn();
}

void CustomGoogleGameCenterController::LogOut() {
  GameServices::Get().SignOut();
  isLoggedIn = false;
  // Without this, the next Initialize would sign the player straight back in.
  Prefs::Delete(kDidLogIn);
}

std::string CustomGoogleGameCenterController::ReturnGplayAvatarUrl() const {
  // While signed out the caller gets this fixed text, not an empty address.
  return IsUserLoggedIn() ? GameServices::Get().LocalPlayer().imageAddress : "greska";
}

void CustomGoogleGameCenterController::ReportPending() {
  // The score is read from Prefs again, so what goes out is the one stored now, not necessarily
  // the one that failed.
  if (Prefs::Has(Constants::updateScoreFlag)) PublishScoreToLeaderboard(Prefs::GetInt("previousScore"));
  if (!Prefs::Has(Constants::updateAchivementFlag) || !GameServicesController::instance) return;
  // Ids left from earlier attempts would keep the set from emptying, and so the flag from being
  // deleted.
  unreportedAchievements.clear();
  GameServicesController::instance->UpdateAchivements();
}

void CustomGoogleGameCenterController::PublishScoreToLeaderboard(int score) {
  // The flag goes up before the check below, so a score made while signed out is remembered as
  // well.
  Prefs::SetString(Constants::updateScoreFlag, "sss");
  const int number = ++scoresPublished;
  if (!initialized || !IsUserLoggedIn()) return;
  GameServices::Get().ReportScore(gpgLeaderboardId, score).Then(this, [this, number](bool arrived) {
    // Only the answer to the newest report may clear the flag. If reports 1 and 2 are both on
    // their way, the arrival of 1 changes nothing, since scoresPublished is already 2.
    if (arrived && number == scoresPublished) Prefs::Delete(Constants::updateScoreFlag);
  });
}

void CustomGoogleGameCenterController::UnlockAchievement(const std::string& id) {
  // Capturing by reference works because ReportAchievement calls report before it returns and does
  // not store it.
  ReportAchievement(id, [&] { return GameServices::Get().ReportProgress(id, 100); });
}

void CustomGoogleGameCenterController::IncrementAchievement(const std::string& id, int steps) {
  ReportAchievement(id, [&] { return GameServices::Get().IncrementAchievement(id, steps); });
}

void CustomGoogleGameCenterController::ReportAchievement(const std::string& id,
                                                         const std::function<Future<bool>()>& report) {
  Prefs::SetString(Constants::updateAchivementFlag, "sss");
  // Noted before the sign-in check, so the id counts as outstanding even if nothing can be sent
  // yet.
  unreportedAchievements.insert(id);
  if (!initialized || !IsUserLoggedIn()) return;
  // The answer comes later, so the id is captured by value here.
  report().Then(this, [this, id](bool arrived) {
    if (arrived) unreportedAchievements.erase(id);
    // The flag covers all ids together: with two outstanding, the first arrival leaves it and the
    // second deletes it.
    if (arrived && unreportedAchievements.empty()) Prefs::Delete(Constants::updateAchivementFlag);
  });
}

void CustomGoogleGameCenterController::ShowLeaderBoard() {
  ShowScreen([this] { GameServices::Get().ShowLeaderboard(gpgLeaderboardId); });
}

void CustomGoogleGameCenterController::ShowAchievements() {
  ShowScreen([] { GameServices::Get().ShowAchievements(); });
}

void CustomGoogleGameCenterController::ShowScreen(std::function<void()> show) {
  if (!initialized) return;
  if (IsUserLoggedIn()) return show();
  GameServices::Get().Authenticate().Then(this, [this, show](bool signedIn) {
    // A declined sign-in opens nothing, and unlike Authenticate this path does not check again
    // later.
    if (!signedIn) return;
    LogInCallback();
    // After a fresh sign-in the screen waits for a second; with an existing session it opens at
    // once.
    CallAfter(kScreenDelay, show);
  });
}

void CustomGoogleGameCenterController::AutoSave() { SaveToCloud(mAutoSaveName); }

void CustomGoogleGameCenterController::SaveToCloud(const std::string& name) {
  if (!IsUserLoggedIn()) return;
  // A named save goes straight to its file and settles conflicts by the latest save, whereas a
  // picked one goes by the longest play time. AutoSave therefore shows the picker only while
  // mAutoSaveName is empty.
  StartRoutine(name.empty() ? PickSavedGame({"Save game progress", kSavesShown, true, true}, true)
                            : OpenSavedGame(name, ConflictRule::MostRecentlySaved, true));
}

void CustomGoogleGameCenterController::LoadFromCloud() {
  StartRoutine(PickSavedGame({"Select saved game to load", 1, false, true}, false));
}

Routine CustomGoogleGameCenterController::PickSavedGame(GameServices::Picker picker, bool saving) {
  auto [status, fileName] = co_await GameServices::Get().SelectSavedGame(picker);
  if (status != GameServices::Selection::Status::SavedGameSelected) {
    // Leaves before the loader is shown, so there is nothing to take down.
    co_return LogWarning("CloudSave, Error selecting save game: {}", EnumName(status));
  }
  // A selection without a file name gets a new one made from the current time.
  if (fileName.empty()) fileName = "save" + DateTime::Now().SerialText();
  if (!saving) loadingObj->SetActive(true);
  co_await OpenSavedGame(fileName, ConflictRule::LongestPlayTime, saving);
  // OpenSavedGame logs a bad status and returns, so the loader also comes down after a failed open
  // or read, one second later.
  if (!saving) CallAfter(kLoaderSeconds, [this] { DisableLoader(); });
}

Routine CustomGoogleGameCenterController::OpenSavedGame(std::string fileName, ConflictRule rule, bool saving) {
  const GameServices::SavedGame game = co_await GameServices::Get().OpenSavedGame(fileName, rule);
  if (game.status != ServiceStatus::Ok || !imageForSaveProgres) {
    co_return LogWarning("CloudSave, Error opening game: {}", EnumName(game.status));
  }
  co_await (saving ? WriteSavedGame(game) : ReadSavedGame(game));
}

Routine CustomGoogleGameCenterController::WriteSavedGame(GameServices::SavedGame game) {
  const DateTime now = DateTime::Now();
  const GameServices::Update update{
      .playedSeconds = Time::Real(),
      .description = fmt::format("{}{} at {:04}-{:02}-{:02} levels completed {}",
                                 game.fileName == mAutoSaveName ? "AutoSave_Device " : "Device: ", Device::Name(),
                                 now.Year(), now.Month(), now.Day(), room::LevelOrder::instance->activeLevelIndex),
      .pngCover = EncodePng(imageForSaveProgres.GetTexture()->ToBitmap())};
  // The commit returns a new record, and its status and description are the ones used below.
  game = co_await GameServices::Get().CommitSavedGame(game, update, SaveLoadController::instance->GetCustomSaveData());
  if (game.status != ServiceStatus::Ok) co_return LogWarning("CloudSave, Error saving game: {}", EnumName(game.status));
  Log("CloudSave, Game {} written", game.description);
}

Routine CustomGoogleGameCenterController::ReadSavedGame(GameServices::SavedGame game) {
  // The chosen file becomes the target of later autosaves. This is set before the read, so it
  // holds even if the read fails.
  mAutoSaveName = game.fileName;
  const auto [status, bytes] = co_await GameServices::Get().ReadSavedGame(game);
  if (status != ServiceStatus::Ok) co_return LogWarning("CloudSave, Error reading game: {}", EnumName(status));
  ProcessCloudData(bytes);
}

void CustomGoogleGameCenterController::ProcessCloudData(const std::string& bytes) {
  // A save with no content yet must not replace the progress on the device.
  if (bytes.empty()) return Log("CloudSave, No data saved to the cloud yet...");
  SaveLoadController::instance->SetCustomSaveFromBytes(bytes);
}

}  // namespace services
