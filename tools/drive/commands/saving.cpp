// Progress that cannot be saved.
#include <sqlite3.h>

#include "platform/storage/data_directory.h"
#include "session.h"

namespace drive {
namespace {

/// Runs SQL on the stored progress through a connection of its own, as another program could.
void OnStoredProgress(const std::string& sql) {
  sqlite3* database = nullptr;
  const std::string file = DataDirectory::PathOf("prefs.db").string();
  const int opened = sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr);
  const int ran = opened == SQLITE_OK ? sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr) : opened;
  const std::string error = sqlite3_errmsg(database);
  sqlite3_close(database);
  if (ran != SQLITE_OK) Fail("the stored progress cannot be changed: {}", error);
}

}  // namespace

COMMAND("disk", "full|free", "makes saving progress fail as on a full disk, or work again; files are still written") {
  session.EnsureRunning();
  if (args.Choice<bool>({{"full", true}, {"free", false}})) {
    for (const char* change : {"INSERT", "UPDATE", "DELETE"}) {
      OnStoredProgress(fmt::format(
          "CREATE TRIGGER full_{0} BEFORE {0} ON prefs BEGIN SELECT RAISE(FAIL, 'database or disk is full'); END",
          change));
    }
  } else {
    OnStoredProgress("DROP TRIGGER full_INSERT; DROP TRIGGER full_UPDATE; DROP TRIGGER full_DELETE");
  }
}

}  // namespace drive
