#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

namespace SQLite {
class Database;
}

namespace platform {

/// The SQLite file behind Prefs.
class PrefsDatabase {
 public:
  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;
  using Keys = std::set<std::string, std::less<>>;

  explicit PrefsDatabase(std::filesystem::path file);
  ~PrefsDatabase();

  /// Opens or creates the file, after moving a damaged one aside. Throws a sentence on any other trouble.
  Values Load();
  /// The last load found the progress of earlier play unreadable, and so started afresh: the file was damaged, or it
  /// was cut to nothing while other files of the game's show that it has been played.
  bool LostEarlierPlay() const { return lostEarlierPlay; }
  /// Stores the `changed` keys as they are in `values`, in one transaction. Throws if that fails.
  void Store(const Values& values, const Keys& changed);

 private:
  Values OpenAndRead();
  void MoveAside();
  bool IsEmptiedAfterPlay() const;

  std::filesystem::path file;
  bool lostEarlierPlay = false;
  std::unique_ptr<SQLite::Database> database;
};

}  // namespace platform
