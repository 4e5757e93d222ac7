/*
 * Runs a player account out of one JSON object, which holds the agreement to sign in, the scores,
 * the progress and the steps. Authenticate sets signedIn, and ForPlayer turns the answer to any
 * report or saved-game request into a failure while it is false. Number reads the account and
 * Store writes it back, while saved games go to files of their own through SavedGameFile.
 */
#include "platform/online/local/local_game_services.h"

#include "platform/core/date_time.h"
#include "platform/device/device.h"
#include "platform/online/local/game_services_screens.h"
#include "platform/online/local/saved_game_file.h"
#include "platform/storage/data_directory.h"

namespace platform {

using enum ServiceStatus;

constexpr const char* kAccountFile = "GameServices/account.json";
constexpr const char *kAgreed = "agreed", *kScores = "scores", *kProgress = "progress", *kSteps = "steps";

// A missing or damaged file leaves the account blank. A stored agreement does not sign the player
// in until Authenticate is called.
LocalGameServices::LocalGameServices() {
  const auto stored = Json::TryParse(DataDirectory::Read(kAccountFile).value_or(""));
  if (stored && stored->IsObject()) account = *stored;
}

// Rewrites the whole account each time. The change stays in memory even if the write fails.
bool LocalGameServices::Store(std::string_view member, Json value) {
  account.Set(member, std::move(value));
  return DataDirectory::Write(kAccountFile, account.Dump());
}

Future<bool> LocalGameServices::Authenticate() {
  const Future<bool> answer;
  service.Answer([](ServiceStatus status) { return status; }).Then([this, answer](ServiceStatus status) {
    if (status != Ok) return answer.Deliver(false);
    signedIn = account[kAgreed] == Json(true);
    if (signedIn) return answer.Deliver(true);
    ShowSignInScreen(LocalPlayer().name).Then([this, answer](bool agreed) {
      // A refusal stores nothing, so the next call asks again. An agreement that cannot be written
      // counts as not signed in.
      signedIn = agreed && Store(kAgreed, true);
      answer.Deliver(signedIn);
    });
  });
  return answer;
}

GameServices::Player LocalGameServices::LocalPlayer() const {
  return {Device::Name(), "https://avatars.invalid/player.png"};
}

void LocalGameServices::SignOut() {
  signedIn = false;
  // Without this, the next Authenticate would find the old agreement and skip the question.
  Store(kAgreed, false);
}

int64_t LocalGameServices::Number(const std::string& table, const std::string& id) const {
  return account[table][id].IsInteger() ? account[table][id].AsInteger() : 0;
}

// The old number is read when the answer arrives, not when the report is made. Two increments of 2
// sent together on a count of 3 therefore end at 7.
Future<bool> LocalGameServices::Report(std::string table, std::string id, std::function<int64_t(int64_t)> change) {
  return service.Answer([=, this](ServiceStatus status) {
    if (ForPlayer(status) != Ok) return false;
    // A table that is no object is started afresh instead of failing the report.
    Json numbers = account[table].IsObject() ? account[table] : Json();
    numbers.Set(id, change(Number(table, id)));
    return Store(table, numbers);
  });
}

Future<bool> LocalGameServices::ReportScore(std::string leaderboardId, int score) {
  // A lower score still succeeds but changes nothing: 700 after 900 stores 900. As a missing
  // number reads as 0, a negative first score is stored as 0.
  return Report(kScores, leaderboardId, [=](int64_t best) { return std::max<int64_t>(best, score); });
}

Future<bool> LocalGameServices::ReportProgress(std::string achievementId, int percent) {
  // Progress never falls and new reports are capped: 130 counts as 100, and 40 after 60 leaves 60.
  return Report(kProgress, achievementId,
                [=](int64_t best) { return std::max<int64_t>(best, std::min(percent, 100)); });
}

Future<bool> LocalGameServices::IncrementAchievement(std::string id, int steps) {
  return Report(kSteps, id, [=](int64_t counted) { return counted + steps; });
}

void LocalGameServices::ShowAchievements() {
  if (signedIn) ShowAchievementsScreen(account[kProgress]);
}

void LocalGameServices::ShowLeaderboard(const std::string& leaderboardId) {
  if (signedIn) ShowLeaderboardScreen(LocalPlayer().name, Number(kScores, leaderboardId));
}

Future<GameServices::Selection> LocalGameServices::SelectSavedGame(const Picker& picker) {
  // Checked before the service, so a signed-out player gets the authentication error even when the
  // service is down as well.
  if (!signedIn) return Future<Selection>::Of({Selection::Status::AuthenticationError});
  if (service.Status() != Ok) return Future<Selection>::Of({Selection::Status::InternalError});
  return ShowSavedGamesScreen(picker);
}

Future<GameServices::SavedGame> LocalGameServices::OpenSavedGame(std::string fileName, ConflictRule) {
  return service.Answer([=, this](ServiceStatus status) {
    // A game that has no readable file opens with an empty description, and its status does not
    // show the difference.
    return SavedGame{ForPlayer(status), fileName, SavedGameFile::Read(fileName).value_or(SavedGameFile()).description};
  });
}

Future<GameServices::SavedData> LocalGameServices::ReadSavedGame(SavedGame game) {
  return service.Answer([=, this](ServiceStatus status) -> SavedData {
    if (ForPlayer(status) != Ok) return {ForPlayer(status)};
    if (const auto file = SavedGameFile::Read(game.fileName)) return {Ok, file->bytes};
    // No file means a new game, which is Ok with no bytes. A file that exists but gave nothing is
    // a failure, so it is not mistaken for an empty save.
    return {SavedGameFile::Exists(game.fileName) ? Failed : Ok};
  });
}

Future<GameServices::SavedGame> LocalGameServices::CommitSavedGame(SavedGame game, Update update, std::string bytes) {
  return service.Answer([=, this](ServiceStatus status) -> SavedGame {
    if (ForPlayer(status) != Ok) return {ForPlayer(status), game.fileName};
    // The time is that of the answer, not of the call.
    const SavedGameFile file{game.fileName,        update.description, DateTime::UtcNow().UnixSeconds(),
                             update.playedSeconds, update.pngCover,    bytes};
    return {file.Write() ? Ok : Failed, file.name, file.description};
  });
}

}  // namespace platform
