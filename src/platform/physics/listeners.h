#pragma once

#include "platform/scene/component.h"

namespace platform {

/// Calls `tell` for each component of the node that is a `Listener`, for as long as the node stays active.
template <class Listener, class F>
void TellListeners(Ref<Node> node, F tell) {
  for (size_t i = 0; node && node->IsActive() && i < node->OwnedComponents().size(); ++i) {
    Component* component = node->OwnedComponents()[i].get();
    if (auto* listener = CastTo<Listener>(component)) Guarded(component, [&] { tell(*listener); });
  }
}

}  // namespace platform
