/*
 * Ties the live event records to their JSON fields and sets the limits that a text must meet to be
 * accepted. The limits work from the inside out: steps, rewards and lengths have their own, and an
 * event adds those for its counts. Code that uses an accepted event can rely on these ranges. The
 * rest orders the people of a table for display and prepares imported bot profiles.
 */
#include "meta/live_ops/live_ops_field.h"

namespace meta {

constexpr int kMostBots = 200;  // they are written one by one while the player waits

constexpr int kMostOfAnyEntry = 1'000'000;
// 525600 minutes, which the check of event lengths divides by 60 to get 8760 hours.
constexpr int kYearInMinutes = 365 * 24 * 60;

REGISTER(LiveOpsTimeScore) {
  FIELDS(maxtime, score);
  // A time that is not a number fails these comparisons too, so it is refused.
  type.Require("a time and its score must be from 0 to 1000000", [](const LiveOpsTimeScore& step) {
    return step.maxtime >= 0 && step.maxtime <= kMostOfAnyEntry && step.score >= 0 && step.score <= kMostOfAnyEntry;
  });
}
REGISTER(LiveOpsReward) {
  FIELDS(itemType, amount);
  // Zero is refused here, unlike in the other records: a listed reward has to give something.
  type.Require("a reward must be from 1 to 1000000",
               [](const LiveOpsReward& reward) { return reward.amount >= 1 && reward.amount <= kMostOfAnyEntry; });
}

REGISTER(LiveOpsABTesting) {
  FIELDS(testOn, testWorkDayOn, testWeekendOn, valueWorkdayEvent, WorkdayEventLengthA, WorkdayEventLengthB,
         valueWeekendEvent, WeekendEventLengthA, WeekendEventLengthB, WorkdayEventLengthDefault,
         WeekendEventLengthDefault);
  type.Require("an event's lengths must be from 0 to a year of hours", [](const LiveOpsABTesting& test) {
    return std::ranges::all_of(
        std::array{test.WorkdayEventLengthA, test.WorkdayEventLengthB, test.WeekendEventLengthA,
                   test.WeekendEventLengthB, test.WorkdayEventLengthDefault, test.WeekendEventLengthDefault},
        [](int hours) { return hours >= 0 && hours <= kYearInMinutes / 60; });
  });
}

REGISTER(LiveOpsField) {
  FIELDS(LiveOpsName, liveOpsSettings, eventActive, numberToStartEvent, maxNumberToStartEvent, maxParticipantsPerTable,
         initialNumberOfBotsPerTable, scoreForSkippedLevel, scoreForRepeatLevel, scoreMinimum,
         userApplicationTimeLimitInMinutes, devTestActive, reward1stPlace, reward2ndPlace, reward3rdPlace,
         rewardNthPlace, workdayreward1stPlace, workdayreward2ndPlace, workdayreward3rdPlace, workdayrewardNthPlace,
         scoresScheme);
  // A tighter limit than the general one below, which also catches a negative number of bots.
  type.Require("a table has too many bots",
               [](const LiveOpsField& event) { return event.initialNumberOfBotsPerTable <= kMostBots; });
  type.Require("an event's counts and scores must be from 0 to 1000000, its time limit up to a year",
               [](const LiveOpsField& event) {
                 // The counts are checked one by one against the same range, not against each
                 // other.
                 const bool counts = std::ranges::all_of(
                     std::array{event.numberToStartEvent, event.maxNumberToStartEvent, event.maxParticipantsPerTable,
                                event.initialNumberOfBotsPerTable, event.scoreForSkippedLevel,
                                event.scoreForRepeatLevel, event.scoreMinimum},
                     [](int count) { return count >= 0 && count <= kMostOfAnyEntry; });
                 return counts && event.userApplicationTimeLimitInMinutes >= 0 &&
                        event.userApplicationTimeLimitInMinutes <= kYearInMinutes;
               });
}

// Tier 0 is first place and tier 3 is shared from fourth place on, so a player in seventh place is
// looked up with 3. The result refers to a list inside this event and lives no longer than the
// event does.
const List<LiveOpsReward>& LiveOpsField::Rewards(bool workday, int tier) const {
  const std::array weekend{&reward1stPlace, &reward2ndPlace, &reward3rdPlace, &rewardNthPlace};
  const std::array weekday{&workdayreward1stPlace, &workdayreward2ndPlace, &workdayreward3rdPlace,
                           &workdayrewardNthPlace};
  // A tier outside 0 to 3 throws here instead of reading past the array.
  return *(workday ? weekday : weekend).at(tier);
}

REGISTER(LiveOpsData::Field) {
  FIELDS(liveOpsList);
  // Whoever plays the first event can take it without checking for an empty list.
  type.Require("liveOpsList needs an event", [](const Field& field) { return !field.liveOpsList.empty(); });
}

REGISTER(LiveOpsData) { FIELDS(field); }

List<LeaderboardPerson> LeaderboardPeopleSO::Standings() {
  // Pairs compare by score first and then by the flag, both descending: with 50 points each, the
  // player comes before a bot. The order among other equals is not fixed. The member list itself
  // is reordered.
  std::ranges::sort(listOfPeople, std::greater(),
                    [](const LeaderboardPerson& person) { return std::pair(person.statValue, person.isLocalPerson); });
  List<LeaderboardPerson> standings;
  std::set<std::string> seen;
  for (const LeaderboardPerson& person : listOfPeople) {
    // The list is already sorted, so an id that occurs with 40 and 70 points keeps the 70.
    if (seen.insert(person.playfabID).second) standings.push_back(person);
  }
  return standings;
}

REGISTER(BotsData::SingleBotData) { FIELDS(First_Name, Last_Name, Gender, Country, Ages, Image_URL); }
REGISTER(BotsData::AllBotsData) { FIELDS(listOfBots); }
REGISTER(BotsData) { FIELDS(allBotsData); }

void BotsData::LoadJson(std::string_view json) {
  // The text is read into a fresh object, so a refused one leaves the present profiles as they
  // were.
  if (AllBotsData read; OverwriteFromJson(read, json)) allBotsData = std::move(read);
}

void BotsData::FixAvatarLinks() {
  // Loading replaces the links, so this has to follow each load. A second run finds nothing more
  // to replace.
  for (SingleBotData& bot : allBotsData.listOfBots) bot.Image_URL = ReplaceAll(bot.Image_URL, "s1600", "s128");
}

}  // namespace meta
