#pragma once

#include "platform/input/input.h"

namespace platform {

/// Where input comes in, from the window or from a test. What is fed reaches the game in order from the next tick on;
/// what cannot share a tick, like a press and its release, takes as many as it needs.
class InputFeed {
 public:
  static void Press(Vec2 position, int finger = 0);
  static void Move(Vec2 position, int finger = 0);
  static void Release(Vec2 position, int finger = 0);
  static void PressKey(Key key);
  static void ReleaseKey(Key key);
  /// Two fingers around `center` move this many pixels apart (together if negative). Ignored during another touch.
  static void Pinch(Vec2 center, float pixels);
  /// Going to the background cancels every touch.
  static void SetInBackground(bool inBackground);
  static void SetFocused(bool focused);
  static void AllowDebugKeys(bool allow);

  struct WindowNews {
    bool quit = false;     // the player closed the window
    bool exposed = false;  // the picture must be drawn again
  };
  /// Feeds the window's events: the left button is a finger, the wheel a pinch, Escape the back key.
  static WindowNews PumpWindowEvents();

  /// Whether all that was fed has been delivered.
  static bool IsDrained();
  static bool IsInBackground();
  /// Makes the next tick's input current; the tick begins with this.
  static void Deliver();
};

}  // namespace platform
