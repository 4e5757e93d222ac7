#pragma once

#include "game.h"
#include "platform/scene/scene.h"

namespace minigames {

/// Shows a copy of a template, which may itself be hidden, as the last child of `parent`. No template gives nothing.
inline Ref<Node> Spawn(Ref<Node> original, Ref<Node> parent) {
  if (!original) return {};
  const Ref<Node> copy = Clone(*original, parent);
  copy->SetActive(true);
  return copy;
}

}  // namespace minigames
