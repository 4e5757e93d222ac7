#pragma once

#include "game.h"

namespace shell {

/// The hint that was showing when a dialog came over the room. It is shown again afterwards, once for each condition.
class InterruptedHint {
 public:
  /// As the dialog opens. True when there is a hint to show again.
  bool Note();
  /// Once it has closed.
  void Resume() const;

 private:
  bool hint_in_progress = false;
  std::string nextCondition;
};

}  // namespace shell
