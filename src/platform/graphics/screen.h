#pragma once

#include "platform/core/math.h"

namespace platform {

/// The picture that the player sees, in pixels from its bottom left. It has a size with or without a window.
class Screen {
 public:
  static constexpr int kDefaultWidth = 1280;
  static constexpr int kDefaultHeight = 720;

  static int Width();
  static int Height();
  static Vec2 Size() { return Vec2(Width(), Height()); }
  static float Aspect() { return Size().x / Size().y; }

  /// For the window, the scripted player and tests. It holds until the launch ends.
  static void SetSize(int width, int height);
};

}  // namespace platform
