#pragma once

#include "platform/core/list.h"

namespace platform {

/// A saved game of the local game services: one file in the data directory, named by a hash of the game's name.
struct SavedGameFile {
  static bool Exists(std::string_view name);
  /// Nothing when it is missing or not whole.
  static std::optional<SavedGameFile> Read(std::string_view name);
  /// The whole ones, the latest first.
  static List<SavedGameFile> ReadAll();
  /// How many files there are that are not whole, and so cannot be read.
  static int CountDamaged();
  /// Its file, in the data directory.
  static std::string FileOf(std::string_view name);
  static void Remove(std::string_view name);
  [[nodiscard]] bool Write() const;

  std::string name, description;
  double savedAt = 0;  // Unix seconds
  double playedSeconds = 0;
  std::string pngCover, bytes;
};

}  // namespace platform
