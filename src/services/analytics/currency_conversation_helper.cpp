/*
 * Turns store prices into US dollars with rates parsed from JSON text. The first conversion fills
 * the dictionary from the stored text, which is seeded from the game's own content when the
 * preference is missing.
 */
#include "services/analytics/currency_conversation_helper.h"

#include "platform/content/content.h"
#include "platform/storage/prefs.h"

namespace services {
namespace {

constexpr const char *kRatesKey = "json_currency_prefs_key", *kDollar = "USD";

std::map<std::string, float> ParseRates(std::string_view text) {
  std::map<std::string, float> rates;
  const Json document = Json::TryParse(text).value_or(Json());
  if (!document["rates"].IsObject()) return rates;
  for (const auto& [code, value] : document["rates"].Members()) {
    const float rate = value.IsNumber() ? static_cast<float>(value.AsNumber()) : 0;
    // Drops zero, negative, infinite and NaN rates, as a price is later divided by its rate.
    if (std::isnormal(rate) && rate > 0) rates[code] = rate;
  }
  return rates;
}

}  // namespace

float CurrencyConversationHelper::ReturnPriceInUSDollars(const std::string& isoCode, float value) {
  // An empty map also counts as initialised, so unreadable text is not parsed again on each call.
  if (!*currencyConversationsDictionary) InitializeConversationDictionary();
  const auto& rates = **currencyConversationsDictionary;
  // Both rates share one base: with 4 for the currency and 2 for USD, 10 becomes 10 / 4 * 2 = 5.
  return rates.contains(isoCode) && rates.contains(kDollar) ? value / rates.at(isoCode) * rates.at(kDollar) : 0;
}

bool CurrencyConversationHelper::HoldsRates(std::string_view text) { return ParseRates(text).contains(kDollar); }
void CurrencyConversationHelper::StoreJsonInMemory(std::string_view text) { Prefs::SetString(kRatesKey, text); }

std::string CurrencyConversationHelper::GetJsonFromMemory() {
  if (!Prefs::Has(kRatesKey)) StoreJsonInMemory(GetJsonFromResources());
  return Prefs::GetString(kRatesKey);
}

std::string CurrencyConversationHelper::GetJsonFromResources() {
  return Content::Text("CurrencyRates/currency_rates.json").value_or("");
}

void CurrencyConversationHelper::InitializeConversationDictionary() {
  *currencyConversationsDictionary = ParseRates(GetJsonFromMemory());
}

}  // namespace services
