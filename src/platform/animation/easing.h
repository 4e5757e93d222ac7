#pragma once

namespace platform {

/// The standard easing curves. Data may give them by number, so the order is fixed.
enum class Ease {
  // clang-format off
  EaseInQuad, EaseOutQuad, EaseInOutQuad,
  EaseInCubic, EaseOutCubic, EaseInOutCubic,
  EaseInQuart, EaseOutQuart, EaseInOutQuart,
  EaseInQuint, EaseOutQuint, EaseInOutQuint,
  EaseInSine, EaseOutSine, EaseInOutSine,
  EaseInExpo, EaseOutExpo, EaseInOutExpo,
  EaseInCirc, EaseOutCirc, EaseInOutCirc,
  Linear, Spring,
  EaseInBounce, EaseOutBounce, EaseInOutBounce,
  EaseInBack, EaseOutBack, EaseInOutBack,
  EaseInElastic, EaseOutElastic, EaseInOutElastic,
  // clang-format on
};

/// Runs from 0 to 1 as `progress` does, which is limited to that range. Some curves overshoot on the way.
float Eased(Ease ease, float progress);

}  // namespace platform
