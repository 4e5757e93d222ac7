// Written hints for mini-games.
#pragma once

#include "game.h"

namespace guidance {

/// Shows the hints of the loaded level's open view, and closes itself at once when there are none.
class MiniGamesHintDialog final : public Component {
 public:
  struct MiniGamesHintsTexts {
    static void Describe(Type<MiniGamesHintsTexts>& type);
    Ref<Node> MiniGamesHintText;
    std::string level_name;  // in any letter case
    std::string zoom_zone_id;
  };

  static void Describe(Type<MiniGamesHintDialog>& type);

 private:
  void OnEnable() override;

  List<MiniGamesHintsTexts> miniGamesHintTextses;
};

/// Shows its second child in Spanish, and its first in every other language.
class MiniGamesHintTempVartoLang final : public Component {
 public:
  static void Describe(Type<MiniGamesHintTempVartoLang>& type);

 private:
  void OnEnable() override;
};

}  // namespace guidance
