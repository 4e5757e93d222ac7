#include "meta/store/my_iap_manager.h"

namespace meta {

REGISTER(MyIAPManager) {}

}  // namespace meta
