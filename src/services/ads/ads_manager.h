#pragma once

#include "game.h"

namespace services {

// PENDING: adverts.
class AdsManager : public Component {
 public:
  static void Describe(Type<AdsManager>& type);
  static inline Ref<AdsManager> instance;

  void CheckBanner(bool /*immediately*/) {}

 private:
  void Awake() override { instance = this; }
};

}  // namespace services
