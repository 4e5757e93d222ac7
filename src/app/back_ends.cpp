#include "app/back_ends.h"

namespace app {

// PENDING: each service adds the line that installs its local back end.
void InstallBackEnds() {}

}  // namespace app
