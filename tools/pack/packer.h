#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace pack {

struct Options {
  std::filesystem::path content;
  std::filesystem::path testContent;  // packed under "tests/" if it exists
  std::filesystem::path out;          // gets content/ and bundles/
  std::filesystem::path cache;
};

/// Packs everything, touching only the files that change. Returns what was refused, a sentence each.
std::vector<std::string> Pack(const Options& options);

}  // namespace pack
