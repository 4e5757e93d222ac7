// Downloaded or stored currency rates, and a price converted with them.
#include <cmath>

#include "services/analytics/currency_conversation_helper.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using services::CurrencyConversationHelper;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (!CurrencyConversationHelper::HoldsRates(text)) return 0;
  CurrencyConversationHelper::StoreJsonInMemory(text);
  CurrencyConversationHelper::InitializeConversationDictionary();
  for (const char* code : {"USD", "EUR", "PLN", "JPY", "XXX", ""}) {
    const float dollars = CurrencyConversationHelper::ReturnPriceInUSDollars(code, 4.99f);
    if (!std::isfinite(dollars) || dollars < 0) std::abort();  // a price is reported to analytics as it is
  }
  return 0;
}
