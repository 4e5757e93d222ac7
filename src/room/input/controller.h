#pragma once

#include "game.h"

namespace room {

/// Turns what a kind of device reports into the calls of the input hub.
class Controller : public Component {
 public:
  /// Moves the camera with the pointer.
  virtual void PanMove() = 0;
  /// Lets go of a held pointer where it is.
  virtual void ForceRelease() = 0;
  /// Lets go of a held pointer at a fixed point of the screen.
  virtual void ForceReleaseZero() = 0;
};

}  // namespace room
