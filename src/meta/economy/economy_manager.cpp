#include "meta/economy/economy_manager.h"

namespace meta {

REGISTER(EconomyManager) {}

}  // namespace meta
