// The saved games of the local game services.
#include "platform/core/json.h"
#include "platform/online/local/saved_game_file.h"
#include "platform/storage/data_directory.h"
#include "session.h"

namespace drive {

// Damages the latest saved game to try out how the game copes, and counts the saved games. `file`
// halves the stored file as raw bytes, while the other forms alter the snapshot within it and
// write the game back whole, so that its wrapping stays well formed.
COMMAND("damage-save", "cut | file | MEMBER TEXT",
        "cuts the latest saved game's snapshot short, or its whole file, or replaces a member of the snapshot") {
  List<SavedGameFile> games = SavedGameFile::ReadAll();
  if (games.empty()) Fail("there is no saved game");
  // A reference, so that changes to `bytes` are what `Write()` stores at the end.
  std::string& bytes = games.front().bytes;
  if (args.Take("file")) {
    const std::string path = SavedGameFile::FileOf(games.front().name);
    const std::string file = DataDirectory::Read(path).value_or("");
    if (!DataDirectory::Write(path, file.substr(0, file.size() / 2))) Fail("the saved game cannot be written");
    return;
  }
  if (args.Take("cut")) {
    // Rounds down: 1001 bytes become 500.
    bytes.resize(bytes.size() / 2);
  } else {
    Json snapshot = Json::Parse(bytes);
    // The name is read before the text, in its own statement, to keep the order of the words.
    const std::string member = args.Word();
    snapshot.Set(member, args.Word());
    bytes = snapshot.Dump();
  }
  if (!games.front().Write()) Fail("the saved game cannot be written");
}

CONDITION("saved-games", "COMPARISON", "how many saved games there are") {
  return Compare("the count of saved games", std::to_string(SavedGameFile::ReadAll().size()), args);
}

}  // namespace drive
