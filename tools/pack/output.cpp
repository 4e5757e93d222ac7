/*
 * Writes the output trees and keeps slow results. Output notes in `kept` each path that is
 * written, copied or claimed, and RemoveStaleFiles deletes the rest, so it must come after all of
 * them. Cache names a folder by the hash of its input and makes it only when it is missing.
 */
#include "pack/output.h"

#include <cstdlib>

namespace pack {

// Stale files get deleted, so a directory without this mark is never taken over.
constexpr char kMark[] = ".packed";

Output::Output(fs::path directory) : root(std::move(directory)) {
  if (fs::exists(root) && !fs::is_empty(root) && !fs::exists(root / kMark)) {
    Refuse("{} holds files that were not packed; name another directory or empty it", root.string());
  }
  // This also puts the mark in `kept`, so RemoveStaleFiles spares it.
  Write(kMark, "");
}

void Output::Write(const std::string& path, std::string_view bytes) {
  const fs::path file = Keep(path);
  if (!fs::exists(file) || ReadFile(file) != bytes) WriteFile(file, bytes);
}

void Output::Copy(const std::string& path, const fs::path& from) {
  const fs::path file = Keep(path);
  const auto time = fs::last_write_time(from);
  if (fs::exists(file) && fs::last_write_time(file) == time && fs::file_size(file) == fs::file_size(from)) return;
  fs::create_directories(file.parent_path());
  fs::copy_file(from, file, fs::copy_options::overwrite_existing);
  // The next run compares this time; without it the file would be copied again.
  fs::last_write_time(file, time);
}

fs::path Output::Keep(const std::string& path) {
  const std::lock_guard lock(mutex);
  kept.insert(path);
  return root / path;
}

std::vector<std::string> Output::FilesBelow(const std::string& folder) {
  const std::lock_guard lock(mutex);
  std::vector<std::string> files;
  for (const std::string& path : kept) {
    // The added slash keeps "worlds" from matching "worlds2/a".
    if (path.starts_with(folder + "/")) files.push_back(path);
  }
  return files;
}

void Output::RemoveStaleFiles() {
  // Files are deleted after the walk, so that it never runs over a changing tree. `kept` is read
  // without the lock, so no other thread may be adding to it.
  std::vector<fs::path> stale;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_regular_file() && !kept.contains(entry.path().lexically_relative(root))) stale.push_back(entry);
  }
  for (const fs::path& file : stale) fs::remove(file);
}

fs::path Cache::Folder(std::string_view input, const std::function<void(const fs::path&)>& make) const {
  const fs::path folder = root / Sha256(input);
  if (fs::exists(folder)) return folder;

  fs::create_directories(root);
  // The draft lies in `root` so that the rename stays on one file system and the final name only
  // ever shows a finished folder.
  std::string draft = root / "draft-XXXXXX";
  if (!mkdtemp(draft.data())) Refuse("cannot write in {}", root.string());
  try {
    make(draft);
    fs::rename(draft, folder);
  } catch (...) {
    fs::remove_all(draft);
    if (!fs::exists(folder)) throw;  // else another run got there first
  }
  return folder;
}

}  // namespace pack
