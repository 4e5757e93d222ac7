#pragma once

#include "game.h"

namespace shell {

/// Shows the one of a switch's two looks that it is set to.
inline void ShowSwitch(bool on, Ref<Node> onLook, Ref<Node> offLook) {
  onLook->SetActive(on);
  offLook->SetActive(!on);
}

}  // namespace shell
