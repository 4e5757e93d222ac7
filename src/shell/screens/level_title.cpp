#include "shell/screens/level_title.h"

#include "shell/localization/scriptable_text_container.h"

namespace shell {

void NumberLevelTitle(Text& title, int levelIndex, bool onOwnLine) {
  const std::string& language = ScriptableTextContainer::Instance()->currentLanguage;
  const auto is = [&](std::string_view name) { return EqualsIgnoringCase(language, name); };
  const bool staysInLine = !onOwnLine || is("Arabic") || is("Hungarian") || is("Chinese") || is("Taiwan");
  const std::string number = (staysInLine ? "" : "\n") + std::to_string(levelIndex + 1);
  // Arabic may hold the placeholder in the order in which it is shown.
  if (is("Arabic")) title.text = ReplaceAll(title.text, "[]x", number);
  title.text = ReplaceAll(title.text, "[x]", number);
}

}  // namespace shell
