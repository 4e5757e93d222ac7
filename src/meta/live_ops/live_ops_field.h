// The live events' records. The settings' JSON is also their form in the remote configuration.
#pragma once

#include "game.h"

namespace meta {

/// A level that is finished within `maxtime` seconds earns `score`.
struct LiveOpsTimeScore {
  static void Describe(Type<LiveOpsTimeScore>& type);
  float maxtime = 0;
  int score = 0;
};

struct LiveOpsReward {
  enum class ItemType { Coins, Hints, Skips };
  static void Describe(Type<LiveOpsReward>& type);
  ItemType itemType = ItemType::Coins;
  int amount = 0;
};

/// How many hours a player's event lasts, and the test of two other lengths.
struct LiveOpsABTesting {
  enum class Value { A, B, Default };
  static void Describe(Type<LiveOpsABTesting>& type);

  bool testOn = false, testWorkDayOn = false, testWeekendOn = false;
  Value valueWorkdayEvent = Value::Default;
  int WorkdayEventLengthA = 0, WorkdayEventLengthB = 0;
  Value valueWeekendEvent = Value::Default;
  int WeekendEventLengthA = 0, WeekendEventLengthB = 0;
  int WorkdayEventLengthDefault = 0, WeekendEventLengthDefault = 0;
};

/// The settings of one live event.
class LiveOpsField {
 public:
  /// The first three places have a reward each, and all others share the fourth.
  static constexpr int kRewardedPlaces = 4;

  static void Describe(Type<LiveOpsField>& type);
  /// `tier` counts from 0 up to `kRewardedPlaces`.
  const List<LiveOpsReward>& Rewards(bool workday, int tier) const;

  std::string LiveOpsName;
  LiveOpsABTesting liveOpsSettings;
  bool eventActive = false;
  int numberToStartEvent = 0, maxNumberToStartEvent = 0;  // completed levels
  int maxParticipantsPerTable = 0, initialNumberOfBotsPerTable = 0;
  int scoreForSkippedLevel = 0, scoreForRepeatLevel = 0, scoreMinimum = 0;
  int userApplicationTimeLimitInMinutes = 0;  // for which a new table takes players
  bool devTestActive = false;                 // short windows, and tables apart from the real ones
  List<LiveOpsReward> reward1stPlace, reward2ndPlace, reward3rdPlace, rewardNthPlace;
  List<LiveOpsReward> workdayreward1stPlace, workdayreward2ndPlace, workdayreward3rdPlace, workdayrewardNthPlace;
  List<LiveOpsTimeScore> scoresScheme;
};

struct LiveOpsData {
  struct Field {
    static void Describe(Type<Field>& type);
    List<LiveOpsField> liveOpsList;  // only the first is played
  };

  static void Describe(Type<LiveOpsData>& type);
  /// The whole record, with the list under "field".
  std::string GetJson() const { return ToJson(*this); }
  /// Reads "liveOpsList" at the top of the text. False, with nothing changed, when it is refused.
  bool LoadFromJson(std::string_view json) { return OverwriteFromJson(field, json); }
  void SetUpJson() const { Log("{}", ToJson(field)); }

  Field field;
};

/// A player or bot of a table.
struct LeaderboardPerson {
  std::string displayName;
  std::string avatarLocation;
  std::string playfabID;  // the member's id
  int statValue = 0;      // the score
  bool isLocalPerson = false, isBot = false;
  bool finished = false;  // has collected the reward
};

struct LeaderboardPeopleSO {
  /// Sorts the list by score, the player first among equals, and gives it with each id once.
  List<LeaderboardPerson> Standings();

  List<LeaderboardPerson> listOfPeople;
};

/// Profiles for bots, as an authoring tool imports them.
struct BotsData {
  struct SingleBotData {
    static void Describe(Type<SingleBotData>& type);
    std::string First_Name, Last_Name, Gender, Country, Ages, Image_URL;
  };
  struct AllBotsData {
    static void Describe(Type<AllBotsData>& type);
    List<SingleBotData> listOfBots;
  };

  static void Describe(Type<BotsData>& type);
  void LoadJson(std::string_view json);
  /// Points the links at small pictures.
  void FixAvatarLinks();
  void SetUpJson() const { Log("{}", ToJson(allBotsData)); }

  AllBotsData allBotsData;
};

}  // namespace meta
