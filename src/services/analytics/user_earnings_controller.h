#pragma once

#include "game.h"
#include "platform/core/date_time.h"

namespace services {

// PENDING: the earnings tracker.
class UserEarningsController : public Component {
 public:
  struct InAppPrice {
    std::string isoCurrencyCode;
    float inappValue = 0;
  };

  static void Describe(Type<UserEarningsController>& type);
  static inline Ref<UserEarningsController> instance;
  /// An amount, and whether an advert earned it.
  static inline Static<Event<float, bool>> addNewUserEarningsEvent;
  /// These two take a product id.
  static inline Static<Event<std::string, InAppPrice>> addNewInAppPriceEvent;
  static inline Static<Event<std::string>> addNewInappToEarnings;

  int GetSessionsCount() const { return 0; }
  TimeSpan GetTimeSpentInApplication() const { return {}; }

  float getUserTotalEarningsInUsDollarsForLevelComplete(int /*levelIndex*/) { return 0; }
  float getUserAdsEarningsInUsDollarsForLevelComplete(int /*levelIndex*/) { return 0; }

 private:
  void Awake() override { instance = this; }
};

}  // namespace services
