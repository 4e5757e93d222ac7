// The saved game: a damaged or foreign store file, and the stored values that the game parses again.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "meta/economy/user_inventory.h"
#include "platform/core/date_time.h"
#include "platform/core/strings.h"
#include "platform/storage/prefs_database.h"
#include "platform/storage/string_array.h"
#include "room/levels/level_order.h"
#include "room/levels/single_level.h"
#include "services/game_services/single_achievement.h"

namespace fs = std::filesystem;
using namespace platform;

namespace {

// Runs one text through the parsers for stored values. For a string array and a date, what was
// parsed must also survive being written and parsed again; the others only have to return.
void ParseValue(std::string_view text) {
  if (const auto array = SplitStringArray(text)) {
    // The parsed forms are compared, not the texts, since one value may be written in more than
    // one way.
    const auto again = JoinStringArray(*array);
    if (!again || SplitStringArray(*again) != array) std::abort();
  }
  if (const auto date = DateTime::FromSerialText(text)) {
    if (DateTime::FromSerialText(date->SerialText()) != date) std::abort();
    date->ToString();
  }
  ParseFloat(text);
  ParseEnum<room::SingleLevel::LevelState>(text);
  meta::UserInventory wallet;
  wallet.LoadFromJson(text);
  room::LevelOrder::LevelsOrderList order;
  OverwriteFromJson(order, text);
  services::SingleAchievement achievement;
  OverwriteFromJson(achievement, text);
}

std::string ReadAll(const fs::path& file) {
  // Binary here and in the writing below, so that no line ends are translated and the sizes can be
  // compared.
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // The signature is 15 characters and a zero byte, so the length is given; a view of the bare
  // literal would stop before the zero. Other input is treated as a single stored value and needs
  // no file.
  if (!bytes.starts_with(std::string_view("SQLite format 3\0", 16))) {
    ParseValue(bytes);
    return 0;
  }

  static const fs::path root = fs::temp_directory_path() / ("latchkey-fuzz-prefs-" + std::to_string(getpid()));
  const fs::path file = root / "prefs.db";
  fs::remove_all(root);
  fs::create_directories(root);
  // The temporary stream closes at the end of this statement, so the bytes are written before the
  // store opens the file.
  std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  try {
    // Its scope ends with the block, so the store is closed before the files are examined.
    PrefsDatabase store(file);
    for (const auto& [key, value] : store.Load()) {
      if (const auto* text = std::get_if<std::string>(&value)) ParseValue(*text);
    }
  } catch (const std::runtime_error&) {
    // a store that cannot be opened stops the launch with a sentence, and stays where it is
    if (ReadAll(file).size() != bytes.size()) std::abort();
  }
  // A store that was moved aside is kept whole.
  const fs::path aside = root / "prefs.db.damaged-1";
  // A missing copy is fine, as not every input leads to one; an existing one is compared by size.
  if (fs::exists(aside) && ReadAll(aside).size() != bytes.size()) std::abort();
  fs::remove_all(root);
  return 0;
}
