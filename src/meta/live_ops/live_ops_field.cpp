#include "meta/live_ops/live_ops_field.h"

namespace meta {

constexpr int kMostBots = 200;  // they are written one by one while the player waits

REGISTER(LiveOpsTimeScore) { FIELDS(maxtime, score); }
REGISTER(LiveOpsReward) { FIELDS(itemType, amount); }

REGISTER(LiveOpsABTesting) {
  FIELDS(testOn, testWorkDayOn, testWeekendOn, valueWorkdayEvent, WorkdayEventLengthA, WorkdayEventLengthB,
         valueWeekendEvent, WeekendEventLengthA, WeekendEventLengthB, WorkdayEventLengthDefault,
         WeekendEventLengthDefault);
}

REGISTER(LiveOpsField) {
  FIELDS(LiveOpsName, liveOpsSettings, eventActive, numberToStartEvent, maxNumberToStartEvent, maxParticipantsPerTable,
         initialNumberOfBotsPerTable, scoreForSkippedLevel, scoreForRepeatLevel, scoreMinimum,
         userApplicationTimeLimitInMinutes, devTestActive, reward1stPlace, reward2ndPlace, reward3rdPlace,
         rewardNthPlace, workdayreward1stPlace, workdayreward2ndPlace, workdayreward3rdPlace, workdayrewardNthPlace,
         scoresScheme);
  type.Require("a table has too many bots",
               [](const LiveOpsField& event) { return event.initialNumberOfBotsPerTable <= kMostBots; });
}

const List<LiveOpsReward>& LiveOpsField::Rewards(bool workday, int tier) const {
  const std::array weekend{&reward1stPlace, &reward2ndPlace, &reward3rdPlace, &rewardNthPlace};
  const std::array weekday{&workdayreward1stPlace, &workdayreward2ndPlace, &workdayreward3rdPlace,
                           &workdayrewardNthPlace};
  return *(workday ? weekday : weekend).at(tier);
}

REGISTER(LiveOpsData::Field) {
  FIELDS(liveOpsList);
  type.Require("liveOpsList needs an event", [](const Field& field) { return !field.liveOpsList.empty(); });
}

REGISTER(LiveOpsData) { FIELDS(field); }

List<LeaderboardPerson> LeaderboardPeopleSO::Standings() {
  std::ranges::sort(listOfPeople, std::greater(),
                    [](const LeaderboardPerson& person) { return std::pair(person.statValue, person.isLocalPerson); });
  List<LeaderboardPerson> standings;
  std::set<std::string> seen;
  for (const LeaderboardPerson& person : listOfPeople) {
    if (seen.insert(person.playfabID).second) standings.push_back(person);
  }
  return standings;
}

REGISTER(BotsData::SingleBotData) { FIELDS(First_Name, Last_Name, Gender, Country, Ages, Image_URL); }
REGISTER(BotsData::AllBotsData) { FIELDS(listOfBots); }
REGISTER(BotsData) { FIELDS(allBotsData); }

void BotsData::LoadJson(std::string_view json) {
  if (AllBotsData read; OverwriteFromJson(read, json)) allBotsData = std::move(read);
}

void BotsData::FixAvatarLinks() {
  for (SingleBotData& bot : allBotsData.listOfBots) bot.Image_URL = ReplaceAll(bot.Image_URL, "s1600", "s128");
}

}  // namespace meta
