#pragma once

#include <string>
#include <string_view>

#include "platform/core/list.h"

namespace platform {

/// The key-value store of progress and settings. A change is seen at once, and everything that one tick changed
/// reaches the disk together or not at all. A key holds one type: read as another, it gives the fallback.
class Prefs {
 public:
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = "");
  /// Empty if the key is absent or holds no array.
  static List<std::string> GetStringArray(std::string_view key);

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  /// Kept as one string. Refused, with false, if an element is longer than 255 bytes.
  static bool SetStringArray(std::string_view key, const List<std::string>& values);

  static bool Has(std::string_view key);
  static void Delete(std::string_view key);
  static void DeleteAll();

  /// The value of a key of any type as text, for tools; empty if it is absent.
  static std::string ToText(std::string_view key);

  /// Loads the store of the open data directory; without it, values last only as long as the run. A damaged store is
  /// moved aside and play starts afresh.
  static void Open();
  /// The last Open could not read the progress of earlier play, and started afresh.
  static bool LostEarlierPlay();
  /// Writes what has changed; the tick ends with this. A failure is logged and the next call tries again.
  static void Commit();
  /// Whether every change so far has reached the disk, or would have if there were no data directory.
  static bool IsSaved();
  /// Commits, and forgets everything until the next Open.
  static void Close();
};

}  // namespace platform
