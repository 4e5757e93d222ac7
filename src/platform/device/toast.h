#pragma once

#include <string_view>

namespace platform {

/// Shows a notice over everything for a few seconds, in place of the last one. It takes no touches.
void ShowToast(std::string_view text);

}  // namespace platform
