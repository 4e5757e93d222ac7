#include "platform/storage/prefs_database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include "platform/core/log.h"
#include "platform/storage/data_directory.h"

namespace platform {
namespace {

constexpr const char* kSetUp =
    "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID";

bool IsDamage(const SQLite::Exception& error) {
  return error.getErrorCode() == SQLITE_CORRUPT || error.getErrorCode() == SQLITE_NOTADB;
}

PrefsDatabase::Value ValueOf(const SQLite::Column& column) {
  if (column.isInteger()) return column.getInt();
  if (column.isFloat()) return static_cast<float>(column.getDouble());
  if (column.isNull()) return NAN;  // how SQLite keeps a float that is not a number
  return column.getString();
}

}  // namespace

PrefsDatabase::PrefsDatabase(std::filesystem::path file) : file(std::move(file)) {}
PrefsDatabase::~PrefsDatabase() = default;

PrefsDatabase::Values PrefsDatabase::Load() {
  lostEarlierPlay = IsEmptiedAfterPlay();
  try {
    return OpenAndRead();
  } catch (const SQLite::Exception& error) {
    if (!IsDamage(error)) {
      // SQLite calls a disk that is too full for its log an I/O error.
      std::error_code unknown;
      const bool full = std::filesystem::space(file.parent_path(), unknown).available == 0;
      const std::string reason = full ? std::make_error_code(std::errc::no_space_on_device).message() : error.what();
      throw std::runtime_error(fmt::format("Cannot open the saved game {}: {}.", file.string(), reason));
    }
  }
  MoveAside();
  lostEarlierPlay = true;
  return OpenAndRead();
}

/// The game writes its store at its first start before anything else, so a store that holds nothing beside other
/// files of the game's was emptied after play. A damaged store is not asked: loading it tells.
bool PrefsDatabase::IsEmptiedAfterPlay() const {
  std::error_code missing;
  if (!std::filesystem::is_regular_file(file, missing)) return false;
  try {
    if (SQLite::Database(file.string(), SQLite::OPEN_READONLY).tableExists("prefs")) return false;
  } catch (const SQLite::Exception&) {
    return false;
  }
  // The store's own files share its name: its log, its index and what was moved aside.
  const std::string name = file.filename().string();
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), missing)) {
    const std::string other = entry.path().filename().string();
    if (!other.starts_with(name) && other != DataDirectory::kLockName) return true;
  }
  return false;
}

PrefsDatabase::Values PrefsDatabase::OpenAndRead() {
  database = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  const std::string verdict = database->execAndGet("PRAGMA quick_check").getString();
  if (verdict != "ok") throw SQLite::Exception(verdict, SQLITE_CORRUPT);
  database->exec(kSetUp);

  Values values;
  SQLite::Statement rows(*database, "SELECT key, value FROM prefs");
  while (rows.executeStep()) values.emplace(rows.getColumn(0).getString(), ValueOf(rows.getColumn(1)));
  return values;
}

void PrefsDatabase::MoveAside() {
  // Closing would otherwise fold the log into the damaged file.
  if (database) sqlite3_db_config(database->getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  database.reset();

  std::string aside;
  for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number) {
    aside = fmt::format("{}.damaged-{}", file.string(), number);
  }
  for (const char* suffix : {"", "-wal", "-shm"}) {
    if (std::filesystem::exists(file.string() + suffix))
      std::filesystem::rename(file.string() + suffix, aside + suffix);
  }
  Announce(LogLevel::Error, fmt::format("The saved game is damaged. It is kept as {}, and play starts afresh.", aside));
}

void PrefsDatabase::Store(const Values& values, const Keys& changed) {
  SQLite::Transaction transaction(*database);
  // Each statement is compiled once a commit, not once a key.
  std::optional<SQLite::Statement> replace, remove;
  for (const std::string& key : changed) {
    const auto found = values.find(key);
    const bool deleted = found == values.end();
    std::optional<SQLite::Statement>& kept = deleted ? remove : replace;
    if (!kept)
      kept.emplace(*database, deleted ? "DELETE FROM prefs WHERE key = ?" : "REPLACE INTO prefs VALUES (?, ?)");
    SQLite::Statement& change = *kept;
    change.bind(1, key);
    if (!deleted) std::visit([&](const auto& value) { change.bind(2, value); }, found->second);
    change.exec();
    change.reset();
    change.clearBindings();
  }
  transaction.commit();
}

}  // namespace platform
