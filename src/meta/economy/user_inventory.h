#pragma once

#include "game.h"

namespace meta {

// PENDING: the wallet.
class UserInventory {
 public:
  void AddCoins(int) {}
  void AddHints(int) {}
  void AddSkips(int) {}
};

}  // namespace meta
