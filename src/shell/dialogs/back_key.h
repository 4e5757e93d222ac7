#pragma once

#include "game.h"

namespace shell {

/// Gives the back key to a component on a dialog's content. Call it once, in `Awake`: `handler` runs only while the
/// component is enabled and its dialog has not been asked to close. A second call replaces the first.
void ListenToBackKey(Component* owner, std::function<void()> handler);

}  // namespace shell
