#pragma once

#include "game.h"
#include "platform/device/system_language.h"

namespace shell {

/// What differs between builds of the game.
// PENDING: the package name, the links and the operations that open them
struct GameDetails {
  static void Describe(Type<GameDetails>& type);

  bool useSystemLanguageOnFirstEntry = true;
  SystemLanguage predefinedLanguage = SystemLanguage::English;
};

}  // namespace shell
