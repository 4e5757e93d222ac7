#include "services/ads/ads_manager.h"

namespace services {

REGISTER(AdsManager) {}

}  // namespace services
