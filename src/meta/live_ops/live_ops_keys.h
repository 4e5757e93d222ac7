// What is stored of the live event. A flag counts by its presence, and a date is its serial as text.
#pragma once

#include "game.h"
#include "platform/core/date_time.h"
#include "platform/storage/prefs.h"

namespace meta::live_keys {

constexpr const char* kTable = "databaseKey";  // present from joining until the reward is collected
constexpr const char* kEventName = "eventName";
constexpr const char* kWindowEnd = "DB_liveOpsEndDate";  // of the last event joined
constexpr const char* kStart = "liveOpsStartDate";
constexpr const char* kEnd = "liveOpsEndDate";
constexpr const char* kLastEntry = "liveOpsFinalStartDate";
constexpr const char* kWaitingScore = "liveEventTempScore";
constexpr const char* kOptOut = "liveOpsOptOut";
constexpr const char* kTestLetter = "valueABTest";
constexpr const char* kWorkday = "WorkdayEvent";
constexpr const char* kInProgress = "inProgress";  // its value while a weekday event is joined
constexpr const char* kThreshold = "liveOpsNumberToStart";
constexpr const char* kRenewThreshold = "nextSetLiveOpsNumberToStart";
constexpr const char* kOfferedThreshold = "ShownLiveOpsEnteranceForLevel";

// For analytics: where the player stood as the event began.
constexpr const char* kGroup = "live_ops_group_index";
constexpr const char* kStartLevel = "live_ops_start_level_index";
constexpr const char* kStartRevenue = "live_ops_start_total_revenue";
constexpr const char* kStartInAppRevenue = "live_ops_start_inapp_revenue";
constexpr const char* kStartInAppCount = "live_ops_start_inapp_count";

/// Now, when there is none.
inline DateTime StoredDate(const char* key) {
  return DateTime::FromSerialText(Prefs::GetString(key)).value_or(DateTime::UtcNow());
}

}  // namespace meta::live_keys
