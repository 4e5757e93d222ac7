// What the process has mapped of files, as the system lists it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

/// A line of /proc/self/maps, or a mapping's first line in /proc/self/smaps: "start-end perms offset device inode
/// file".
struct MapLine {
  uintptr_t start = 0, end = 0;
  std::string perms, file;
};

std::optional<MapLine> ParseMapLine(const std::string& line);

/// Notes a file that is only ever mapped to be read, as a font is. The pages of it that were read stay resident, though
/// they are the file's own, unchanged.
void NoteReadOnlyFile(const std::string& file);

/// Lets go of the resident pages of the noted files' mappings. What is read again is read back from the file's cache.
void LetGoOfReadOnlyFiles();

}  // namespace platform
