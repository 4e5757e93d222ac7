#include "platform/graphics/gl/driver_code.h"

#include <sys/mman.h>

#include <fstream>

#include "platform/core/mapped_files.h"

namespace platform::gl {
namespace {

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
  // Code and constants that were written to as they were loaded, as relocated tables are, have pages of their own that
  // must stay.
  std::ifstream smaps("/proc/self/smaps");
  std::optional<Mapping> candidate;
  for (std::string line; std::getline(smaps, line);) {
    if (const auto parsed = ParseMapLine(line)) {
      candidate.reset();
      const bool readOnly = parsed->perms == "r-xp" || parsed->perms == "r--p";
      if (readOnly && parsed->file.starts_with('/') && !before.contains(parsed->file)) {
        candidate = Mapping{parsed->start, parsed->end, parsed->perms, parsed->file};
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
    if (!parsed) continue;
    const Mapping mapping{parsed->start, parsed->end, parsed->perms, parsed->file};
    if (std::ranges::find(code, mapping) != code.end()) {
      madvise(reinterpret_cast<void*>(mapping.start), mapping.end - mapping.start, MADV_DONTNEED);
    }
  }
}

}  // namespace platform::gl
