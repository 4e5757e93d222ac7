#pragma once

#include "game.h"

namespace services {

/// Converts store prices. The rates are read once in a run: the downloaded ones, else those that ship with the game.
class CurrencyConversationHelper {
 public:
  /// 0 for a currency without a rate.
  static float ReturnPriceInUSDollars(const std::string& isoCode, float value);

  /// Whether the text is JSON with a usable "rates" object.
  static bool HoldsRates(std::string_view text);
  static void StoreJsonInMemory(std::string_view text);
  static std::string GetJsonFromMemory();
  static std::string GetJsonFromResources();
  static void InitializeConversationDictionary();

 private:
  static inline Static<std::optional<std::map<std::string, float>>> currencyConversationsDictionary;
};

}  // namespace services
