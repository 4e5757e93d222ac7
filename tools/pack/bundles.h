#pragma once

#include "pack/common.h"

namespace pack {

class Output;

/// The level folder "worlds/<world>/<stage>" that a content path lies in, or "".
std::string LevelFolderOf(const std::string& path);
/// "<world>_<stage>".
std::string BundleName(const std::string& levelFolder);

/// Zips the packed files of a level's folder, the same bytes on every run. Returns {file, size, sha256}.
Json PackBundle(const std::string& levelFolder, Output& content, Output& bundles);

}  // namespace pack
