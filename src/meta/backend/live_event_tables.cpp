// The backend's keeping of the player's table in a live event. docs/live-events.md has the database's layout.
#include <climits>

#include "meta/backend/cloud_backend_controller.h"
#include "meta/economy/economy_manager.h"
#include "meta/live_ops/live_ops_calendar.h"
#include "meta/live_ops/live_ops_controller.h"
#include "meta/live_ops/live_ops_keys.h"
#include "platform/device/device.h"
#include "room/constants.h"
#include "room/levels/level_order.h"
#include "room/rules/single_level_controller.h"
#include "services/analytics/event_logging_controller.h"
#include "services/analytics/user_earnings_controller.h"

namespace meta {
namespace {

using namespace live_keys;
using room::Constants;
using Write = DocumentDatabase::Write;
using People = List<LeaderboardPerson>;

constexpr int kTablesConsidered = 10, kTestEntryMinutes = 10;
constexpr double kRefreshSeconds = 30;
constexpr int kStrongBots = 4, kScoreBand = 100, kScoreSpread = 200, kIdleBotScore = 5;

LiveOpsController& Client() { return *LiveOpsController::instance; }
// Sums must be widened to 64 bits before they come here; added as plain ints they could overflow
// before the clamp.
int Saturated(int64_t score) { return static_cast<int>(std::clamp<int64_t>(score, INT_MIN, INT_MAX)); }
void KeepWaiting(int points) {
  Prefs::SetInt(kWaitingScore, Saturated(int64_t{points} + Prefs::GetInt(kWaitingScore)));
}
Json OneField(const char* name, Json value) { return Json::Object{{name, std::move(value)}}; }

// Sets the value for this run and the text that CheckLiveOps reads back after a restart. Writing
// one without the other would let them drift apart.
void StoreDate(const char* key, Static<DateTime>& shared, DateTime date) {
  shared = date;
  Prefs::SetString(key, date.SerialText());
}

bool IsUnderTableTimeLimit(DateTime tableCreated, DateTime currentServerTime) {
  const LiveOpsField& settings = Client().Settings();
  const int minutes = settings.devTestActive ? kTestEntryMinutes : settings.userApplicationTimeLimitInMinutes;
  // A limit below 1 means no limit. With a limit of 10, a table exactly 10 minutes old is still
  // open.
  return minutes < 1 || currentServerTime - tableCreated <= TimeSpan::FromMinutes(minutes);
}

std::string PlayerName() {
  // A reference, so the number is added to the shared name itself. Later calls no longer see the
  // plain default and keep the same number.
  std::string& name = *Constants::myPlayerName;
  if (name == "Player") name += std::to_string(Random::Range(1000, 1'000'000));
  return name.empty() ? "Me" : name;
}

// PeopleOf reads these fields back and insists on an integer Score and boolean Bot and Finished.
// Another type here would make every later load of the table fail.
Json DocumentOf(const LeaderboardPerson& person) {
  return Json::Object{{"Name", person.displayName},
                      {"Bot", person.isBot},
                      {"Score", person.statValue},
                      {"MoneySpent", 0},
                      {"Finished", false},
                      {"AvatarUrl", person.avatarLocation},
                      {"TimeEntered", LiveOpsCalendar::Stamp(Constants::ReturnCurrentDateTime())}};
}

/// Nothing when the read failed or a document is malformed.
std::optional<People> PeopleOf(const DocumentDatabase::Found& found) {
  if (!found) return std::nullopt;
  const auto textOf = [](const Json& value) { return value.IsString() ? value.AsString() : ""; };
  People people;
  for (const auto& [id, fields] : *found) {
    // One bad document rejects the whole list, so that ranks are never worked out from part of a
    // table. A missing name or avatar only becomes empty text.
    if (!fields["Score"].IsInteger() || !fields["Bot"].IsBool() || !fields["Finished"].IsBool()) {
      LogError("LIVEOPS member {} is malformed", id);
      return std::nullopt;
    }
    people.push_back({.displayName = textOf(fields["Name"]),
                      .avatarLocation = textOf(fields["AvatarUrl"]),
                      .playfabID = id,
                      .statValue = Saturated(fields["Score"].AsInteger()),
                      .isLocalPerson = id == Constants::GetMyID(),
                      .isBot = fields["Bot"].AsBool(),
                      .finished = fields["Finished"].AsBool()});
  }
  return people;
}

void ReportCompletion() {
  const int active = room::LevelOrder::instance->activeLevelIndex;
  // Without a stored start level the active one stands in. A start at 12 and an active index of 15
  // give 16 as the level after the event and a count of 4.
  const int before = Prefs::GetInt(kStartLevel, active);
  const EconomyManager& economy = *EconomyManager::instance;
  const auto& earnings = *services::UserEarningsController::instance;
  services::EventLoggingController::LogLiveEventCompleted(
      {.groupLabel = Prefs::GetInt(kGroup),
       .levelPreEntry = before,
       .levelPostCompetition = active + 1,
       .levelCountCompetition = active + 1 - before,
       .duration = (*Constants::LiveOpsEventEndTime - *Constants::LiveOpsEventStartTime).TotalSeconds(),
       .minigameSkipsUsed = economy.GetNumberOfMinigameSkipsUsedDuringLiveEvent(),
       .hintsUsed = economy.GetNumberOfHintsUsedDuringLiveEvent(),
       .skipLevelUsed = economy.GetNumberOfSkipsUsedDuringLiveEvent(),
       .ltvTotal = earnings.getTotalUserEarningsInUsDollars() - Prefs::GetFloat(kStartRevenue),
       .inAppRevenue = earnings.getTotalUserInappEarningsInUsDollars() - Prefs::GetFloat(kStartInAppRevenue),
       .inAppCount = earnings.getInappsCount() - Prefs::GetInt(kStartInAppCount)});
}

}  // namespace

DocumentDatabase::Path CloudBackendController::EventPath() {
  // Chosen at first use and then kept, so a later change of the test setting does not move a
  // running event to the other collection.
  if (rootCollectionName.empty()) rootCollectionName = Client().Settings().devTestActive ? "test_users" : "live_ops";
  return {{rootCollectionName, eventName}};
}

void CloudBackendController::OptedInLiveOpsEvent() {
  // A stored table means that the player has already joined, and a second entry would overwrite
  // its dates.
  if (!m_DatabaseRef || *Constants::cheatingDetected || Prefs::Has(kTable)) return;
  Client().EnableLoader();
  Client().OptedInLOEvent();
  Prefs::Delete(kOptOut);

  const DateTime now = Constants::ReturnCurrentDateTime();
  const auto letter = Prefs::Has(kTestLetter) ? std::optional(Prefs::GetString(kTestLetter)) : std::nullopt;
  const DateTime end = now + LiveOpsCalendar(Client().Settings(), now).GetEventLength(letter);
  // The dates must be in place before the routine below starts, as FinishAddingUsers works out the
  // window end from this start.
  StoreDate(kStart, Constants::LiveOpsEventStartTime, now - TimeSpan::FromSeconds(1));
  StoreDate(kEnd, Constants::LiveOpsEventEndTime, end);
  StoreDate(kLastEntry, Constants::LiveOpsEventFinalStartTime, LastEntry(end));
  StartRoutine(AddUsersToLiveOps());
}

Routine CloudBackendController::AddUsersToLiveOps() {
  std::optional<DateTime> serverNow;
  co_await ReadServerTime(serverNow);
  // Every failure in this routine leaves before the table is stored, so the player does not count
  // as joined and can try again.
  if (!serverNow) co_return Client().JoinFailed();
  const auto tables = co_await m_DatabaseRef->WhereEqual(EventPath() / "tables", "Full", false, kTablesConsidered);
  if (!tables) co_return Client().JoinFailed();
  for (const auto& [id, fields] : *tables) {
    const auto created = DocumentDatabase::TimeOf(fields["Created"]);
    if (!created) co_return Client().JoinFailed();
    // Both times come from the server, so the device's clock has no part in the choice. The first
    // table young enough is taken.
    if (IsUnderTableTimeLimit(*created, *serverNow)) co_return co_await FinishAddingUsers(id);
  }
  co_await FinishAddingUsers(std::nullopt);
}

Routine CloudBackendController::FinishAddingUsers(std::optional<std::string> openTable) {
  if (openTable) {
    databaseKey = *openTable;
  } else {
    // It has no fields until its bots are in, so no other player finds it before.
    const auto table = m_DatabaseRef->Add(EventPath() / "tables", Json::Object());
    co_await table.written;
    databaseKey = table.id;
  }
  const LiveOpsCalendar calendar(Client().Settings(), Constants::LiveOpsEventStartTime);
  // From here on the player counts as joined: CheckLiveOps resumes this table and
  // OptedInLiveOpsEvent refuses another.
  Prefs::SetString(kTable, databaseKey);
  Prefs::SetString(kWindowEnd, calendar.GetDBEventEndTime().SerialText());
  Prefs::SetInt(kWaitingScore, 0);  // points still waiting were made in an event that has ended
  Client().TableJoined();

  // The player goes first because AddUserToDatabase replaces the local list, to which AddBots then
  // appends. The load at the end swaps it for the stored table, other players included.
  co_await AddUserToDatabase();
  if (!openTable) co_await AddBots();
  co_await LoadUsersFromDatabase(loadUsersOrigin::LiveOpsStart);
}

Routine CloudBackendController::AddUserToDatabase() {
  const auto level = *room::SingleLevelController::staticLevel;
  // The event may be joined in the middle of a level, whose points then make up the first score.
  // Without a level it is 0.
  Constants::LiveOpsScore = level ? level->GetLiveOpsPointsForCurrentLevel(Client().Settings()) : 0;
  const LeaderboardPerson player{
      .displayName = PlayerName(),
      .avatarLocation = Constants::myAvatarUrl->empty() ? "localAvatar" : *Constants::myAvatarUrl,
      .playfabID = Constants::GetMyID(),
      .statValue = Constants::LiveOpsScore,
      .isLocalPerson = true};
  Json fields = DocumentOf(player);
  // Only the stored document gets the device's name; the local list shows the player's own until
  // the table is loaded.
  if (Client().Settings().devTestActive) fields.Set("Name", Device::Model() + " " + Device::Name());
  co_await m_DatabaseRef->Set(PlayersPath() / player.playfabID, fields);
  liveOpsLeaderboardData.listOfPeople = {player};
  scoreUpdateTime = Constants::ReturnCurrentDateTime();
}

Routine CloudBackendController::AddBots() {
  for (int left = Client().Settings().initialNumberOfBotsPerTable; left > 0; --left) {
    LeaderboardPerson bot = ReturnBotData(left);
    const auto added = m_DatabaseRef->Add(PlayersPath(), DocumentOf(bot));
    // Stopping here leaves the table without its Full field, so the search in AddUsersToLiveOps
    // does not offer a half-filled table.
    if (!co_await added.written) co_return;
    bot.playfabID = added.id;
    liveOpsLeaderboardData.listOfPeople.push_back(bot);
  }
  // Created is stamped only now, so the time limit for entry runs from the opening of the table
  // and not from its first write.
  const Json open = Json::Object{{"Created", DocumentDatabase::ServerTimestamp()}, {"Full", false}};
  co_await m_DatabaseRef->Set(TablePath(), open, Write::Update);
}

LeaderboardPerson CloudBackendController::ReturnBotData(int botsLeft) const {
  LeaderboardPerson bot{.statValue = kIdleBotScore, .isBot = true};
  // The count runs down, so the strong bots are made when 5 to 2 are left. With 5 left the band is
  // 4 and the score starts at 400; with 2 left it starts at 100. The last bot, and those made
  // before the strong ones, keep the idle score.
  if (const int band = botsLeft - 1; band >= 1 && band <= kStrongBots) {
    bot.statValue = band * kScoreBand + Random::Range(0, kScoreSpread);
  }
  bot.displayName = Random::Pick(botNicknames);
  // One draw settles both cases: about one name in ten gets digits attached, about two in ten a
  // number after a space, and the rest stay plain.
  if (const int percent = Random::Range(0, 100); percent < 10) {
    bot.displayName += std::to_string(Random::Range(10, 999));
  } else if (percent < 30) {
    bot.displayName += " " + std::to_string(Random::Range(1, 100));
  }
  bot.avatarLocation = Random::Pick(botAvatarURLs);
  return bot;
}

void CloudBackendController::UpdateScoreLiveOps(int newScore) {
  // The points are stored before anything can return, so they outlast being offline, a request
  // under way or a restart. With 20 waiting, 15 new ones make 35.
  KeepWaiting(newScore);
  const auto* player = liveOpsLeaderboardData.listOfPeople.Find(&LeaderboardPerson::isLocalPerson);
  // The total is built on the local score, which changes only when a write has been answered. A
  // second write before that would start from the old score and lose the first one's points.
  if (!Device::IsOnline() || tableRequests > 0 || !player) return;
  const int points = Prefs::GetInt(kWaitingScore);
  // Cleared before sending, so that points made meanwhile gather on their own. SendScore puts
  // these back if the write fails.
  Prefs::SetInt(kWaitingScore, 0);
  StartRoutine(SendScore(points, Saturated(int64_t{player->statValue} + points)));

  const DateTime now = Constants::ReturnCurrentDateTime();
  if ((now - scoreUpdateTime).TotalSeconds() <= kRefreshSeconds) return;
  scoreUpdateTime = now;
  // Only a mark: the table is loaded again when CheckRefresh is next called.
  shouldRefreshscores = true;
}

Routine CloudBackendController::SendScore(int points, int total) {
  // Kept for comparison after the wait. If the player has left this table by then, neither the
  // total nor the unsent points may pass to the next one.
  const std::string table = databaseKey;
  ++tableRequests;
  const bool sent =
      co_await m_DatabaseRef->Set(PlayersPath() / Constants::GetMyID(), OneField("Score", total), Write::Merge);
  --tableRequests;
  if (Prefs::GetString(kTable) != table) co_return;
  if (!sent) co_return KeepWaiting(points);
  if (auto* player = liveOpsLeaderboardData.listOfPeople.Find(&LeaderboardPerson::isLocalPerson)) {
    player->statValue = total;
  }
}

void CloudBackendController::CheckRefresh() {
  // The mark is cleared as it is read, so one mark leads to one load.
  if (std::exchange(shouldRefreshscores, false)) RefreshLiveOpsDatabase();
}

void CloudBackendController::SetDatabaseFinishedAfterReward() {
  if (!liveOpsLeaderboardData.listOfPeople.Any(&LeaderboardPerson::isLocalPerson)) return;
  // The merge writes Finished alone and leaves the stored score as it is.
  m_DatabaseRef->Set(PlayersPath() / Constants::GetMyID(), OneField("Finished", true), Write::Merge);
}

std::string CloudBackendController::getNameByID(std::string_view id) const {
  const auto* member = liveOpsLeaderboardData.listOfPeople.Find(
      [&](const LeaderboardPerson& person) { return EqualsIgnoringCase(person.playfabID, id); });
  return member ? member->displayName : "Noname";
}

Routine CloudBackendController::LoadUsersFromDatabase(loadUsersOrigin origin) {
  if (!m_DatabaseRef) co_return;
  const std::string table = databaseKey;
  // While this is above zero, UpdateScoreLiveOps only gathers points, so no score is worked out
  // from a list about to be replaced.
  ++tableRequests;
  const auto people = PeopleOf(co_await m_DatabaseRef->ReadAll(PlayersPath()));
  --tableRequests;
  // An answer that comes after the reward was collected must not open the event again.
  if (!people || Prefs::GetString(kTable) != table || *Constants::cheatingDetected) {
    // Only a join has to be called off. After the other loads the previous list and position
    // simply stay.
    if (origin == loadUsersOrigin::LiveOpsStart) Client().JoinFailed();
    co_return;
  }
  // Bots count too. Whoever loads a table that has reached the limit marks it, and the search for
  // open tables then passes it over.
  if (people->Count() >= Client().Settings().maxParticipantsPerTable) {
    m_DatabaseRef->Set(TablePath(), OneField("Full", true), Write::Update);
  }
  liveOpsLeaderboardData.listOfPeople = *people;
  const int index = people->FindIndex(&LeaderboardPerson::isLocalPerson);
  Constants::foundPlayerinLiveOpsLeaderboard = index >= 0;
  // Places count from 1 in the order the database returned: index 0 is place 1, and -1 means that
  // the player is not in the table.
  Constants::playerLiveOpsLeaderboardPosition = index >= 0 ? index + 1 : -1;
  TableLoaded(origin);
}

void CloudBackendController::TableLoaded(loadUsersOrigin origin) {
  switch (origin) {
    case loadUsersOrigin::LiveOpsOldFinish:
      return Client().OldEventFinished();
    case loadUsersOrigin::LiveOpsCurrentFinish:
      // The player is no longer in the table, so there is no result to report. Without the stored
      // table the next CheckLiveOps sets up a new event.
      if (!*Constants::foundPlayerinLiveOpsLeaderboard) return Prefs::Delete(kTable);
      ReportCompletion();
      return Client().CurrentEventFinished();
    case loadUsersOrigin::LiveOpsStart:
      return Client().NewEventStartedSetupTimer();
    case loadUsersOrigin::LiveOpsOldContinue:
      return Client().LiveOpsOldEventSetupTimer();
    case loadUsersOrigin::LiveOpsRefresh:
      return;
  }
}

}  // namespace meta
