#pragma once

namespace platform {

/// Where on the screen a banner stands.
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

}  // namespace platform
