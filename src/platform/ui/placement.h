#pragma once

#include "platform/core/math.h"

namespace platform {

/// What the one-line form of a `UiRect` says.
struct Placement {
  Vec2 anchorMin{0.5f}, anchorMax{0.5f};
  Vec2 pivot{0.5f};
  Vec2 sizeDelta{0};
  Vec2 anchoredPosition{0};
  bool ignoreLayout = false;
};

/// Reads a line such as "600x160 top 0,-40". Throws a `ContentError` at a word it does not know.
Placement ParsePlacement(std::string_view line);

}  // namespace platform
