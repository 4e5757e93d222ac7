// The saved games of the local game services.
#include "platform/core/json.h"
#include "platform/online/local/saved_game_file.h"
#include "session.h"

namespace drive {

COMMAND("damage-save", "cut | MEMBER TEXT", "cuts the latest saved game's snapshot short, or replaces a member of it") {
  List<SavedGameFile> games = SavedGameFile::ReadAll();
  if (games.empty()) Fail("there is no saved game");
  std::string& bytes = games.front().bytes;
  if (args.Take("cut")) {
    bytes.resize(bytes.size() / 2);
  } else {
    Json snapshot = Json::Parse(bytes);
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
