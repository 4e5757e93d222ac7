#pragma once

#include <string>

namespace app {

/// Chooses what stands behind each service of platform/online/, for one launch. The data directory is open by then.
void InstallBackEnds(const std::string& remoteConfigSource);

}  // namespace app
