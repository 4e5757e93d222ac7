#include "services/analytics/user_earnings_controller.h"

namespace services {

REGISTER(UserEarningsController) {}

}  // namespace services
