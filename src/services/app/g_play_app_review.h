#pragma once

#include "game.h"

namespace services {

/// Asks the app store for its rating prompt. A player who asked for it and got none is taken to the store page.
class GPlayAppReview final : public Component {
 public:
  static void Describe(Type<GPlayAppReview>& type);
  static inline Ref<GPlayAppReview> instance;

  /// Replaces a request that is under way.
  void CallAppRate(bool fromSettings);
  /// Opens the store page.
  void RateFunct() const;
  void LogRateImpression() const;

 private:
  void Awake() override { instance = this; }
  Routine CallAppRateCor(bool isFromSettings);

  std::string storePagePrefix;  // the app's identifier follows it
  RoutineHandle request;
};

}  // namespace services
