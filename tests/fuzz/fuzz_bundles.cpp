// A downloaded level bundle being unpacked into the cache.
#include <unistd.h>

#include <filesystem>

#include "platform/content/bundles.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The process id keeps fuzzers that run side by side out of each other's files.
  static const fs::path root = fs::temp_directory_path() / ("latchkey-fuzz-bundles-" + std::to_string(getpid()));
  const fs::path folder = root / "cache" / "bundle";
  fs::remove_all(root);
  // Only the parent is made, so `folder` exists afterwards only if unpacking created it.
  fs::create_directories(folder.parent_path());

  const bool unpacked = platform::Bundles::Unpack({reinterpret_cast<const char*>(data), size}, folder);
  // All or nothing, and nothing outside the folder.
  if (unpacked != fs::is_directory(folder)) std::abort();
  // This level catches an entry that climbs one step, such as `../x`, or a leftover beside the
  // bundle; the loop below catches `../../x`.
  for (const auto& entry : fs::directory_iterator(folder.parent_path())) {
    if (entry.path() != folder) std::abort();
  }
  for (const auto& entry : fs::directory_iterator(root)) {
    if (entry.path() != folder.parent_path()) std::abort();
  }
  fs::remove_all(root);
  return 0;
}
