#pragma once

#include <functional>
#include <mutex>
#include <set>

#include "pack/common.h"

namespace pack {

/// A directory that belongs to the packer. Files that would not change are left alone. Safe to share between threads.
class Output {
 public:
  explicit Output(fs::path directory);

  void Write(const std::string& path, std::string_view bytes);
  void Copy(const std::string& path, const fs::path& from);
  /// Claims a file that the caller makes or finds up to date, and returns where it is.
  fs::path Keep(const std::string& path);
  /// The files of this run below `folder`, sorted.
  std::vector<std::string> FilesBelow(const std::string& folder);
  void RemoveStaleFiles();

 private:
  fs::path root;
  std::mutex mutex;
  std::set<std::string> kept;
};

/// Slow results by the hash of what they are made from, shared by all build directories and concurrent runs.
class Cache {
 public:
  explicit Cache(fs::path directory) : root(std::move(directory)) {}

  /// The folder of results for `input`. When there is none yet, `make` fills an empty one.
  fs::path Folder(std::string_view input, const std::function<void(const fs::path&)>& make) const;

 private:
  fs::path root;
};

}  // namespace pack
