#pragma once

#include "platform/core/json.h"
#include "platform/online/service.h"

namespace platform {

/// The three analytics services. Nothing is ever reported back.
class Analytics : public Service<Analytics> {
 public:
  enum class Channel { Main, Attribution, Second };
  /// Texts, integers and reals, in order. The attribution service and the second one take texts only.
  using Parameters = Json::Object;

  struct SecondServiceSettings {
    std::string apiKey;
    bool crashReporting = false, verboseLog = false, messaging = false;
  };

  // The main service's standard names.
  static constexpr const char* kEarnVirtualCurrency = "earn_virtual_currency";
  static constexpr const char* kSpendVirtualCurrency = "spend_virtual_currency";
  static constexpr const char *kLocation = "location", *kSource = "source", *kValue = "value";
  static constexpr const char *kItemName = "item_name", *kCurrency = "currency";

  virtual void LogEvent(Channel, std::string_view /*name*/, const Parameters&) {}
  /// Of the main service.
  virtual void SetUserProperty(std::string_view /*name*/, std::string_view /*value*/) {}
  virtual bool IsAttributionStopped() const { return true; }
  virtual void StartSecondService(const SecondServiceSettings&) {}
};

}  // namespace platform
