// The remote configuration and the document database.
#include <fstream>

#include "meta/backend/cloud_backend_controller.h"
#include "platform/content/documents.h"
#include "platform/core/strings.h"
#include "platform/online/local/local_document_database.h"
#include "platform/online/local/local_remote_config.h"
#include "session.h"

namespace drive {
namespace {

// Both outlast a relaunch.
Json changedValues = Json::Object();
// A zero span until `clock-error` runs, so an unchanged script launches with the two clocks in
// step.
TimeSpan clockError;

}  // namespace

// Copies the stored error into the database at launch, which is why `clock-error` by itself leaves
// a running game untouched.
AT_LAUNCH() { LocalDocumentDatabase::deviceClockError = clockError; }

COMMAND("remote", "KEY VALUE", "serves that remote value from the next launch on; ' stands for \" in the value") {
  const std::string key = args.Word();
  // The value is kept as a JSON string, even when it looks like a number. With the quotes swapped,
  // {'a':1} is stored as the text {"a":1}.
  changedValues.Set(key, ReplaceAll(args.Word(), "'", "\""));

  // Starts from the built-in values and lays every change made so far over them, so the file is
  // complete each time and untouched keys keep their defaults.
  Json values = Document(LocalRemoteConfig::kBuiltIn);
  for (const auto& [name, value] : changedValues.Members()) values.Set(name, value);
  std::filesystem::create_directories(session.options.dataDirectory);
  session.options.remoteConfig = session.options.dataDirectory / "remote_config.json";
  // The temporary stream closes at the end of this statement, so the file is fully written before
  // the next command runs.
  std::ofstream(session.options.remoteConfig) << values.Dump();
}

COMMAND("clock-error", "DURATION", "from the next launch on, the device's clock is that far ahead of the database's") {
  clockError = TimeSpan::FromSeconds(args.Duration());
}

COMMAND("drop-request", "N", "makes the database fail its Nth request from now") {
  LocalDocumentDatabase::requestsUntilFailure = static_cast<int>(args.Number());
}

CONDITION("event-score", "COMPARISON", "the player's score in the live event's table; -1 outside it") {
  const auto& people = meta::CloudBackendController::instance->liveOpsLeaderboardData.listOfPeople;
  // Null when no entry is marked as the local player, which the next line turns into -1.
  const auto* player = people.Find(&meta::LeaderboardPerson::isLocalPerson);
  return Compare("the score", std::to_string(player ? player->statValue : -1), args);
}

}  // namespace drive
