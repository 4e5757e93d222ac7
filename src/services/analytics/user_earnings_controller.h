#pragma once

#include "game.h"
#include "platform/core/date_time.h"

namespace services {

/// Keeps and reports what the player has brought in, in US dollars, and counts their sessions and time in the app.
class UserEarningsController final : public Component {
 public:
  struct InAppPrice {
    std::string isoCurrencyCode;
    float inappValue = 0;
  };

  static void Describe(Type<UserEarningsController>& type);
  static inline Ref<UserEarningsController> instance;
  /// An amount, and whether an advert earned it.
  static inline Static<Event<float, bool>> addNewUserEarningsEvent;
  /// A product's price; the first one of a run stands.
  static inline Static<Event<std::string, InAppPrice>> addNewInAppPriceEvent;
  /// That product was bought.
  static inline Static<Event<std::string>> addNewInappToEarnings;

  float getTotalUserEarningsInUsDollars() const;
  float getTotalUserInappEarningsInUsDollars() const;
  int getInappsCount() const;
  /// These two give the revenue since the level before, and note this level's total for the next.
  float getUserTotalEarningsInUsDollarsForLevelComplete(int levelIndex);
  float getUserAdsEarningsInUsDollarsForLevelComplete(int levelIndex);
  void ResetRevenueForCurrentSession() { currentSessionRevenue = currentSessionRevenueForAds = 0; }

  int GetSessionsCount() const;
  TimeSpan GetTimeSpentInApplication() const { return totalTimeSpan + GetCurrentSessionTimeSpan(); }
  TimeSpan GetCurrentSessionTimeSpan() const { return DateTime::Now() - currentSessionStartTime; }

 private:
  void Awake() override;
  void Start() override;
  void OnFocus(bool hasFocus) override;
  void OnBackground(bool inBackground) override;

  void AddNewUserEarningsHandler(float amount, bool isAd);
  void AddNewInAppPriceHandler(const std::string& key, const InAppPrice& price);
  void AddNewInAppToEarningsHandler(const std::string& key);
  static bool CheckIfCurrencyRefreshIsRequired();
  Routine RefreshRates();
  void CheckIfNewSession();
  void SetSessionEnd() const;

  std::string jsonCurrencyLink;
  std::map<std::string, InAppPrice> inappPricesDictionary;
  float currentSessionRevenue = 0, currentSessionRevenueForAds = 0;
  TimeSpan totalTimeSpan;  // of the sessions before this one
  DateTime currentSessionStartTime = DateTime::Now();
  bool focused = false;
};

/// A lifetime revenue that is reported once, when it is passed.
struct UserEarningsFloors {
  void LogAppropriateEventIfNeeded() const;

  float user_floor_value;
  const char* event_name;
};

}  // namespace services
