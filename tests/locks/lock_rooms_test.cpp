/*
 * Checks that the locks named in the keypad and password tables are placed in the room files of
 * the content directory. The key names of each room.json are gathered under a world and stage
 * name, and each row is then looked up in the level its own name carries or, if it carries none,
 * in any level. One test runs this over the real content, and the other over a small hand-made map
 * that shows what is reported.
 */
#include <fstream>
#include <regex>
#include <sstream>

#include <gmock/gmock.h>

#include "locks/keypad/keypad_rows.h"
#include "locks/password/password_rows.h"
#include "platform/content/documents.h"
#include "platform/core/json.h"

namespace locks {
namespace {

namespace fs = std::filesystem;
using platform::Json;
using Rooms = std::map<std::string, std::set<std::string>, std::less<>>;

/// Every component name that a level's packed room holds, whatever its depth.
void GatherNames(const Json& json, std::set<std::string>& names) {
  // Only object keys are collected. A row mentioned merely as a string value adds nothing and
  // still counts as unplaced.
  if (json.IsArray()) {
    for (const Json& item : json.Items()) GatherNames(item, names);
  } else if (json.IsObject()) {
    for (const auto& [key, member] : json.Members()) {
      names.insert(key);
      GatherNames(member, names);
    }
  }
}

/// For each level, the names that its room uses.
Rooms NamesByLevel() {
  Rooms rooms;
  for (const auto& world : fs::directory_iterator(platform::ContentDirectory() / "worlds")) {
    if (!world.is_directory()) continue;
    for (const auto& stage : fs::directory_iterator(world.path())) {
      const fs::path room = stage.path() / "room.json";
      if (!fs::exists(room)) continue;
      std::stringstream text;
      text << std::ifstream(room).rdbuf();
      // The key joins two folder names, so a world "Location_27" with a stage "01" becomes
      // "Location_27_01", the form that LevelOf builds. Folders named otherwise would not match a
      // row that carries a level.
      GatherNames(Json::Parse(text.str(), room.string()),
                  rooms[world.path().filename().string() + "_" + stage.path().filename().string()]);
    }
  }
  return rooms;
}

/// The level that a row's name carries ("Location_27_01" for "Location_27_01_Keypad"), or none for a row that any
/// room may place.
std::optional<std::string> LevelOf(std::string_view row) {
  static const std::regex kRoom(R"((\d\d)_(\d\d))");
  std::cmatch match;
  if (!std::regex_search(row.begin(), row.end(), match, kRoom)) return std::nullopt;
  return "Location_" + match[1].str() + "_" + match[2].str();
}

/// The rows that no room places, or that only another room does.
std::vector<std::string> Unplaced(std::vector<std::string_view> rows, const Rooms& rooms) {
  std::vector<std::string> unplaced;
  for (const std::string_view row : rows) {
    const auto uses = [&](const auto& room) { return room.second.contains(std::string(row)); };
    const auto level = LevelOf(row);
    // The map is checked for the level before find is dereferenced, so a row whose level has no
    // room is reported as unplaced.
    const bool placed = level ? rooms.contains(*level) && uses(*rooms.find(*level)) : std::ranges::any_of(rooms, uses);
    if (!placed) unplaced.emplace_back(row);
  }
  return unplaced;
}

TEST(LockRooms, EveryRowOfBothTablesIsPlacedInItsOwnRoom) {
  std::vector<std::string_view> rows;
  for (const KeypadRow& row : KeypadRows()) rows.push_back(row.lock);
  for (const PasswordRow& row : PasswordRows()) rows.push_back(row.lock);
  EXPECT_THAT(Unplaced(rows, NamesByLevel()), testing::IsEmpty());
}

TEST(LockRooms, ARowInAnotherRoomOrInNoneIsReported) {
  // "Location_33_03_Keypad" sits in the room of 27_01 and is reported, since its own level has no
  // entry. "SnailKeypad_2_1" has no pair of two-digit numbers, so any room will do.
  const Rooms rooms = {{"Location_27_01", {"Location_27_01_Keypad", "Location_33_03_Keypad"}},
                       {"Location_02_01", {"SnailKeypad_2_1"}}};
  EXPECT_THAT(
      Unplaced({"Location_27_01_Keypad", "Location_33_03_Keypad", "SnailKeypad_2_1", "KxNumbersPassword"}, rooms),
      testing::ElementsAre("Location_33_03_Keypad", "KxNumbersPassword"));
}

}  // namespace
}  // namespace locks
