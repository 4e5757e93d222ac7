/*
 * Releases memory held by read-only file mappings. Paths are noted in a set behind a lock; letting
 * go reads the process's own map list and drops the pages of the mappings whose path is in the
 * set. A noted path must therefore be spelled as the system lists it.
 */
#include "platform/core/mapped_files.h"

#include <sys/mman.h>

#include <fstream>
#include <mutex>
#include <set>
#include <sstream>

namespace platform {
namespace {

struct ReadOnlyFiles {
  std::mutex lock;
  std::set<std::string> files;
};

ReadOnlyFiles& Noted() {
  static ReadOnlyFiles noted;
  return noted;
}

}  // namespace

std::optional<MapLine> ParseMapLine(const std::string& line) {
  std::istringstream fields(line);
  std::string range, offset, device, inode;
  MapLine parsed;
  fields >> range >> parsed.perms >> offset >> device >> inode >> std::ws;
  const size_t dash = range.find('-');
  if (!fields || dash == std::string::npos || parsed.perms.size() != 4) return std::nullopt;
  try {
    parsed.start = std::stoull(range.substr(0, dash), nullptr, 16);
    parsed.end = std::stoull(range.substr(dash + 1), nullptr, 16);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  // Takes the rest of the line, so a path with spaces stays whole.
  std::getline(fields, parsed.file);
  return parsed;
}

void NoteReadOnlyFile(const std::string& file) {
  const std::scoped_lock locked(Noted().lock);
  Noted().files.insert(file);
}

void LetGoOfReadOnlyFiles() {
  std::set<std::string> files;
  {
    const std::scoped_lock locked(Noted().lock);
    // Copied so that the lock is not held while the map list is read.
    files = Noted().files;
  }
  if (files.empty()) return;
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) {
    const auto parsed = ParseMapLine(line);
    // Only a mapping that cannot have been written to holds nothing but the file's pages.
    if (!parsed || parsed->perms[0] != 'r' || parsed->perms[1] != '-' || parsed->perms[2] != '-') continue;
    if (!files.contains(parsed->file)) continue;
    // The address range stays mapped; the next read of a dropped page faults it in again.
    madvise(reinterpret_cast<void*>(parsed->start), parsed->end - parsed->start, MADV_DONTNEED);
  }
}

}  // namespace platform
