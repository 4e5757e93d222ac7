#pragma once

#include "game.h"

namespace shell {

// PENDING: the dialog that follows when the countdown runs out.
class TimeSUpDialog : public Component {
 public:
  static inline Static<bool> returned_from_shop;
};

}  // namespace shell
