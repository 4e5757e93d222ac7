#pragma once

#include "game.h"

namespace services {

// PENDING: cross promotion.
class CrossPromoController : public Component {
 public:
  static inline Ref<CrossPromoController> instance;

  void GetCrossPromo() {}
};

}  // namespace services
