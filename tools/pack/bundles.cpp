/*
 * Zips the files of one level folder and describes the archive by name, size and hash. PackBundle
 * lists the files with their write times and returns the description kept in a note if that list
 * is unchanged. Otherwise WriteZip builds the archive afresh, and a new note is stored.
 */
#include "pack/bundles.h"

#include <zip.h>

#include <memory>

#include "pack/output.h"

namespace pack {
namespace {

/// Stored times are local ones, so a fixed local date keeps the bytes the same in every time zone.
time_t FixedTime() {
  // Years count from 1900, and the month left at 0 is January.
  std::tm date{.tm_mday = 1, .tm_year = 100};
  return std::mktime(&date);
}

void WriteZip(const fs::path& file, const std::vector<std::string>& paths, Output& content) {
  // Leaving early discards the archive instead of writing it.
  std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr),
                                                         zip_discard);
  if (!archive) Refuse("cannot write {}", file.string());
  for (const std::string& path : paths) {
    zip_source_t* source = zip_source_file(archive.get(), content.Keep(path).c_str(), 0, 0);
    const zip_int64_t index = source ? zip_file_add(archive.get(), path.c_str(), source, 0) : -1;
    if (index < 0) {
      // The archive owns a source only once it has been added, so after a failure it is still ours
      // to free.
      zip_source_free(source);
      Refuse("cannot bundle {}: {}", path, zip_strerror(archive.get()));
    }
    zip_file_set_mtime(archive.get(), index, FixedTime(), 0);
    zip_file_set_external_attributes(archive.get(), index, 0, ZIP_OPSYS_DOS, 0);
    if (!path.ends_with(".json")) zip_set_file_compression(archive.get(), index, ZIP_CM_STORE, 0);
  }
  // Libzip reads the sources and writes the archive only on closing, so an unreadable file can
  // surface as late as this.
  if (zip_close(archive.get()) < 0) Refuse("cannot write {}: {}", file.string(), zip_strerror(archive.get()));
  archive.release();  // closing freed it
}

}  // namespace

// "worlds/a/b/c.json" gives "worlds/a/b", but "worlds/a/b" alone gives "", having no name below
// the stage.
std::string LevelFolderOf(const std::string& path) {
  const auto names = Split(path, "/");
  return names.size() > 3 && names[0] == "worlds" ? fmt::format("worlds/{}/{}", names[1], names[2]) : "";
}

// Takes a folder as LevelFolderOf returns it, and not "", since the names are indexed unchecked.
std::string BundleName(const std::string& levelFolder) {
  const auto names = Split(levelFolder, "/");
  return names[1] + "_" + names[2];
}

Json PackBundle(const std::string& levelFolder, Output& content, Output& bundles) {
  const auto paths = content.FilesBelow(levelFolder);
  std::string inputs;
  for (const std::string& path : paths) {
    inputs += fmt::format("{} {}\n", path, fs::last_write_time(content.Keep(path)).time_since_epoch().count());
  }

  // A note beside the bundle says what it was made from, which saves zipping and hashing it again.
  const std::string name = BundleName(levelFolder) + ".zip";
  const fs::path file = bundles.Keep(name), noteFile = bundles.Keep("." + name + ".json");
  if (fs::exists(file) && fs::exists(noteFile)) {
    // A damaged note parses to a value that is no object, which leads to a rebuild rather than an
    // error.
    const Json note = Json::parse(ReadFile(noteFile), nullptr, /*allow_exceptions=*/false);
    if (note.is_object() && note["inputs"] == inputs) return note["bundle"];
  }
  WriteZip(file, paths, content);
  Json bundle = {{"file", name}, {"size", fs::file_size(file)}, {"sha256", Sha256(ReadFile(file))}};
  // Written last, so that an interrupted run leaves no note matching the new inputs.
  WriteFile(noteFile, Json{{"inputs", inputs}, {"bundle", bundle}}.dump());
  return bundle;
}

}  // namespace pack
