#pragma once

#include <cstdlib>
#include <fstream>

#include "platform/content/documents.h"

/// Reads content from an empty folder, and from the game's own again afterwards. The documents named stay as the
/// game's own are.
struct TemporaryContentDirectory {
  explicit TemporaryContentDirectory(std::initializer_list<std::string_view> kept = {}) {
    for (const std::string_view document : kept)
      platform::ProvideDocument(std::string(document), platform::Document(document));
    std::string pattern = std::filesystem::temp_directory_path() / "latchkey-content-XXXXXX";
    path = mkdtemp(pattern.data());
    platform::SetContentDirectory(path);
  }
  ~TemporaryContentDirectory() {
    platform::SetContentDirectory(gameContent);
    std::filesystem::remove_all(path);
  }

  /// Writes a file below the folder, with the folders on its way.
  void Put(const std::filesystem::path& file, std::string_view text) const {
    std::filesystem::create_directories((path / file).parent_path());
    std::ofstream(path / file) << text;
  }

  const std::filesystem::path gameContent = platform::ContentDirectory();
  std::filesystem::path path;
};
