#pragma once

#include "game.h"

namespace services {

/// A snapshot of the player's progress: what a save slot and a cloud save hold.
struct GoogleCloudPrefs {
  static void Describe(Type<GoogleCloudPrefs>& type);

  /// Nothing unless the bytes are a whole snapshot. Unknown level and state names do not make it less so.
  static std::optional<GoogleCloudPrefs> FromBytes(std::string_view bytes);
  std::string ToBytes() const;

  std::string deviceId;
  std::string timeOfSave;
  std::string currentLevel;  // the active index, in decimal
  bool tutorialCompleted = false;
  List<std::string> levelsName;   // the play order
  List<std::string> levelsState;  // and the name of each one's state
  int levelNumber = 0;
  bool soundOn = false;
  bool musicOn = false;
  std::string currentLanguage;
  std::string inventoryJson;
};

}  // namespace services
