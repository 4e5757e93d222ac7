#pragma once

#include "game.h"
#include "platform/core/date_time.h"
#include "platform/storage/prefs.h"

namespace services {

/// Nothing when the key is absent or holds no date.
inline std::optional<DateTime> StoredDate(std::string_view key) {
  return DateTime::FromSerialText(Prefs::GetString(key));
}
inline void StoreDate(std::string_view key, DateTime date) { Prefs::SetString(key, date.SerialText()); }

}  // namespace services
