#include "shell/game_details.h"

namespace shell {

REGISTER(GameDetails) { FIELDS(useSystemLanguageOnFirstEntry, predefinedLanguage); }

}  // namespace shell
