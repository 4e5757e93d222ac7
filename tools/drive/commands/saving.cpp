// Progress that cannot be saved.
#include <sqlite3.h>

#include <fstream>

#include "platform/storage/data_directory.h"
#include "session.h"

namespace drive {
namespace {

/// Runs SQL on the stored progress through a connection of its own, as another program could.
void OnStoredProgress(const std::string& sql) {
  sqlite3* database = nullptr;
  const std::string file = DataDirectory::PathOf("prefs.db").string();
  // Without the create flag, a missing store is an error instead of a new, empty database.
  const int opened = sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr);
  const int ran = opened == SQLITE_OK ? sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr) : opened;
  // Copied before the close, because the message belongs to the connection.
  const std::string error = sqlite3_errmsg(database);
  sqlite3_close(database);
  if (ran != SQLITE_OK) Fail("the stored progress cannot be changed: {}", error);
}

}  // namespace

COMMAND("damage-progress", "junk|empty",
        "while the game is closed, fills the stored progress with junk, or empties it") {
  if (session.IsRunning()) Fail("the game is running; `quit` first");
  const bool junk = args.Choice<bool>({{"junk", true}, {"empty", false}});
  const std::filesystem::path store = session.options.dataDirectory / "prefs.db";
  // SQLite could replay a leftover write-ahead log onto the new content. Removing a file that does
  // not exist is no error.
  for (const char* log : {"-wal", "-shm"}) std::filesystem::remove(store.string() + log);
  std::ofstream(store, std::ios::trunc) << (junk ? "this is not a store of progress, and it is long enough to tell"
                                                 : "");
}

COMMAND("disk", "full|free", "makes saving progress fail as on a full disk, or work again; files are still written") {
  session.EnsureRunning();
  if (args.Choice<bool>({{"full", true}, {"free", false}})) {
    // One trigger for each kind of change, as a trigger answers to one. They are stored in the
    // database itself, so they outlast a relaunch on the same data until `disk free`. A second
    // `disk full` fails, since the triggers exist.
    for (const char* change : {"INSERT", "UPDATE", "DELETE"}) {
      OnStoredProgress(fmt::format(
          "CREATE TRIGGER full_{0} BEFORE {0} ON prefs BEGIN SELECT RAISE(FAIL, 'database or disk is full'); END",
          change));
    }
  } else {
    // Fails if the triggers are not there, so `free` has to follow `full`.
    OnStoredProgress("DROP TRIGGER full_INSERT; DROP TRIGGER full_UPDATE; DROP TRIGGER full_DELETE");
  }
}

}  // namespace drive
