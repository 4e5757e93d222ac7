#pragma once

#include "game.h"

namespace meta {

// PENDING: the shop item.
class PurchasableItem {
 public:
  enum class ItemType { Coins, Hints, Skips };
};

}  // namespace meta
