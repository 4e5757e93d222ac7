// The graphics driver's code, most of which runs once: as it starts, and as it compiles its ways of drawing.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace platform::gl {

/// The code and constants of the libraries that came in while a driver was opened. They stay resident after they were
/// used, a software driver's compiler alone some fifty megabytes, though little of them is used again once the common
/// ways of drawing are made.
class DriverCode {
 public:
  /// Notes the libraries loaded so far.
  DriverCode();
  /// Notes the code of those loaded since, as the driver's.
  void NoteOpened();
  /// Lets go of the resident pages of the driver's code and constants. They are the file's, unchanged, and what is used
  /// again is read back from the file's cache.
  void Release() const;

 private:
  struct Mapping {
    uintptr_t start = 0, end = 0;
    std::string perms, file;
    bool operator==(const Mapping&) const = default;
  };

  std::set<std::string> before;
  std::vector<Mapping> code;
};

}  // namespace platform::gl
