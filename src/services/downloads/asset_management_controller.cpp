#include "services/downloads/asset_management_controller.h"

namespace services {

REGISTER(AssetManagementController) {}

}  // namespace services
