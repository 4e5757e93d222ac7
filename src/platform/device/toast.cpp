#include "platform/device/toast.h"

#include "platform/core/log.h"

namespace platform {

// PENDING: draw the notice on the screen
void ShowToast(std::string_view text) { Log("{}", text); }

}  // namespace platform
