#include "services/game_services/game_services_controller.h"

namespace services {

REGISTER(GameServicesController) {}

}  // namespace services
