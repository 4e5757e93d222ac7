#pragma once

#include <span>

#include "platform/core/math.h"

namespace platform {

/// Canceled ends a touch that the player did not lift, and that therefore clicks nothing.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in this tick. Positions are screen pixels from the bottom left corner.
struct Touch {
  int finger = 0;  // the same from Began to the end
  Vec2 position;
  Vec2 delta;  // since the last tick
  TouchPhase phase = TouchPhase::Began;

  bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// Keys other than Back are developers' shortcuts, and reach the game only under --debug-keys.
enum class Key { Back, Space, A, X };

/// What the player does in this tick, as a phone reports it. A press and its release never share a tick.
class Input {
 public:
  /// Every finger on the screen, oldest first. A finger is still listed in the tick in which it ends.
  static std::span<const Touch> Touches();

  /// The pointer is the oldest finger. Its position stays where it was last seen.
  static Vec2 PointerPosition();
  /// The pointer's movement in this tick, in tens of pixels.
  static Vec2 PointerAxis();
  static bool PointerDown();
  static bool PointerHeld();
  static bool PointerUp();

  /// Whether the key went down, or up, in this tick.
  static bool KeyDown(Key key);
  static bool KeyUp(Key key);

  // While a `ModalScreen` is up, all the above report no touch and no key. These two are for it and the interface.

  static std::span<const Touch> RawTouches();
  static bool RawKeyUp(Key key);
  /// Every call with true is followed by one with false.
  static void Withhold(bool withhold);
};

}  // namespace platform
