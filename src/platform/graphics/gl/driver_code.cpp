#include "platform/graphics/gl/driver_code.h"

#include <sys/mman.h>

#include <fstream>
#include <sstream>

namespace platform::gl {
namespace {

/// A line of /proc/self/maps or a mapping's first line in /proc/self/smaps: "start-end perms offset device inode file".
struct MapLine {
  uintptr_t start = 0, end = 0;
  std::string perms, file;
};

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
  std::getline(fields, parsed.file);
  return parsed;
}

std::set<std::string> MappedFiles() {
  std::set<std::string> files;
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) {
    if (const auto parsed = ParseMapLine(line); parsed && parsed->file.starts_with('/')) files.insert(parsed->file);
  }
  return files;
}

}  // namespace

DriverCode::DriverCode() : before(MappedFiles()) {}

void DriverCode::NoteOpened() {
  // Code that was written to as it was loaded, as relocations in it are, has pages of its own that must stay.
  std::ifstream smaps("/proc/self/smaps");
  std::optional<Mapping> candidate;
  for (std::string line; std::getline(smaps, line);) {
    if (const auto parsed = ParseMapLine(line)) {
      candidate.reset();
      if (parsed->perms == "r-xp" && parsed->file.starts_with('/') && !before.contains(parsed->file)) {
        candidate = Mapping{parsed->start, parsed->end, parsed->file};
      }
    } else if (candidate && line.starts_with("Anonymous:")) {
      if (std::stoull(line.substr(line.find(':') + 1)) == 0) code.push_back(*candidate);
      candidate.reset();
    }
  }
}

void DriverCode::Release() const {
  if (code.empty()) return;
  // Only what is still mapped as it was: a library unloaded since may have left its place to other memory.
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) {
    const auto parsed = ParseMapLine(line);
    if (!parsed || parsed->perms != "r-xp") continue;
    const Mapping mapping{parsed->start, parsed->end, parsed->file};
    if (std::ranges::find(code, mapping) != code.end()) {
      madvise(reinterpret_cast<void*>(mapping.start), mapping.end - mapping.start, MADV_DONTNEED);
    }
  }
}

}  // namespace platform::gl
