#pragma once

#include "game.h"

namespace services {

// PENDING: the earnings tracker.
class UserEarningsController : public Component {
 public:
  static void Describe(Type<UserEarningsController>& type);
  static inline Ref<UserEarningsController> instance;
  /// An amount, and whether an advert earned it.
  static inline Static<Event<float, bool>> addNewUserEarningsEvent;

  float getUserTotalEarningsInUsDollarsForLevelComplete(int /*levelIndex*/) { return 0; }
  float getUserAdsEarningsInUsDollarsForLevelComplete(int /*levelIndex*/) { return 0; }

 private:
  void Awake() override { instance = this; }
};

}  // namespace services
