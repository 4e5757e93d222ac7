#pragma once

#include "platform/graphics/screen.h"

namespace app {

/// One run of the whole game, from its construction to its destruction; `platform::Tick` advances it.
/// It needs no window. A process can hold one at a time, and any number in turn.
class Launch {
 public:
  struct Settings {
    std::filesystem::path dataDirectory;
    uint64_t seed = 1;
    glm::ivec2 screenSize{platform::Screen::kDefaultWidth, platform::Screen::kDefaultHeight};
    /// Loaded at the end of the first tick; empty for none.
    std::string firstScene = "scenes/consent.json";
    /// A file or a web address; empty for the configuration that is packed with the game.
    std::string remoteConfig;
    /// The server of the level bundles; empty when every level is built in.
    std::string contentUrl;
    /// The notification whose tap starts the game.
    std::optional<int> notification;
  };

  /// Throws with one sentence when the content or the data directory cannot be used.
  explicit Launch(const Settings& settings);
  Launch(const Launch&) = delete;
  ~Launch();
};

}  // namespace app
