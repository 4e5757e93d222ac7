#pragma once

#include "game.h"

namespace meta {

// PENDING: the wallet.
class UserInventory {
 public:
  void AddCoins(int) {}
  void AddHints(int) {}
  void AddSkips(int) {}
  std::string GetJson() const { return "{}"; }
  /// False, with nothing changed, when the text is no wallet.
  bool LoadFromJson(std::string_view text) { return Json::TryParse(text).value_or(Json()).IsObject(); }
};

}  // namespace meta
