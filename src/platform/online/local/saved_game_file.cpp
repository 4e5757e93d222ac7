/*
 * Keeps each saved game in a single file that carries its own description and a hash of its
 * contents. `Write` joins a JSON line, the cover and the game's bytes, and `ReadFile` takes them
 * apart in the same order. A file that fails a check comes back as nothing, which `ReadAll` leaves
 * out and `CountDamaged` counts.
 */
#include "platform/online/local/saved_game_file.h"

#include "platform/core/json.h"
#include "platform/core/sha256.h"
#include "platform/storage/data_directory.h"

namespace platform {
namespace {

const std::string kFolder = "GameServices/SavedGames/";

/// A file is one line of JSON, then the cover, then the game's bytes.
std::optional<SavedGameFile> ReadFile(const std::string& path) {
  const std::string file = DataDirectory::Read(path).value_or("");
  // Only the first line break matters, so the cover and the bytes may contain more of them. The
  // header itself must stay on one line.
  const size_t lineEnd = file.find('\n');
  if (lineEnd == file.npos) return std::nullopt;
  const Json head = Json::TryParse(file.substr(0, lineEnd)).value_or(Json());
  const std::string body = file.substr(lineEnd + 1);
  // The hash covers the body alone, so a body cut short is caught by it, while the header's fields
  // are checked only for their types.
  const bool whole = head["name"].IsString() && head["description"].IsString() && head["savedAt"].IsNumber() &&
                     head["playedSeconds"].IsNumber() && head["coverSize"].IsInteger() &&
                     head["sha256"] == Json(Sha256(body));
  if (!whole) return std::nullopt;
  // The size is held within the body, since `substr` throws when it starts past the end. With a
  // cover size of 10 and a body of 50, the cover is the first 10 bytes and the game the other 40.
  const size_t coverSize = std::min<size_t>(head["coverSize"].AsInteger(), body.size());
  return SavedGameFile{head["name"].AsString(),          head["description"].AsString(), head["savedAt"].AsNumber(),
                       head["playedSeconds"].AsNumber(), body.substr(0, coverSize),      body.substr(coverSize)};
}

template <class F>
void ForEachFile(F&& use) {
  // Taking the error code keeps a folder that does not exist yet from throwing: the loop then has
  // no entries.
  std::error_code missing;
  for (const auto& entry : std::filesystem::directory_iterator(DataDirectory::PathOf(kFolder), missing)) {
    if (entry.path().extension() == ".save") use(ReadFile(kFolder + entry.path().filename().string()));
  }
}

}  // namespace

// Hashing lets a name hold characters that a path cannot, and sends the same name to the same file
// each time.
std::string SavedGameFile::FileOf(std::string_view name) { return kFolder + Sha256(name) + ".save"; }

bool SavedGameFile::Exists(std::string_view name) { return DataDirectory::Exists(FileOf(name)); }
std::optional<SavedGameFile> SavedGameFile::Read(std::string_view name) { return ReadFile(FileOf(name)); }
void SavedGameFile::Remove(std::string_view name) { DataDirectory::Remove(FileOf(name)); }

List<SavedGameFile> SavedGameFile::ReadAll() {
  List<SavedGameFile> games;
  ForEachFile([&](std::optional<SavedGameFile> game) {
    if (game) games.push_back(std::move(*game));
  });
  // Games saved at the same moment are ordered by name, so the list does not depend on the order
  // of the directory.
  std::ranges::sort(games, std::greater(), [](const auto& game) { return std::tie(game.savedAt, game.name); });
  return games;
}

int SavedGameFile::CountDamaged() {
  int damaged = 0;
  ForEachFile([&](const std::optional<SavedGameFile>& game) { damaged += !game; });
  return damaged;
}

bool SavedGameFile::Write() const {
  const std::string body = pngCover + bytes;
  const Json head = Json::Object{{"name", name},
                                 {"description", description},
                                 {"savedAt", savedAt},
                                 {"playedSeconds", playedSeconds},
                                 {"coverSize", static_cast<int64_t>(pngCover.size())},
                                 {"sha256", Sha256(body)}};
  return DataDirectory::Write(FileOf(name), head.Dump() + "\n" + body);
}

}  // namespace platform
