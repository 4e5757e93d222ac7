#pragma once

#include "game.h"
#include "platform/text/text.h"

namespace shell {

/// Writes a level's number into a title that has just been localized. With `onOwnLine` the number goes under the word,
/// in the languages in which it follows it.
void NumberLevelTitle(Text& title, int levelIndex, bool onOwnLine);

}  // namespace shell
