#pragma once

#include "game.h"
#include "shell/dialogs/dialog_ids.h"

namespace shell {

/// Gives the back key to a component on a dialog's content. Call it once, in `Awake`: `handler` runs only while the
/// component is enabled and its dialog has not been asked to close. A second call replaces the first.
void ListenToBackKey(Component* owner, std::function<void()> handler);

/// Something that is no dialog and lies over the screens (true while it shows). A screen's own handler leaves the back
/// key to it, whichever of the two heard the press first.
void CoverScreens(bool covers);
bool ScreensCovered();

/// The same for a handler that leaves the dialog `id`, while that is the one in front. It runs a frame after the press,
/// so that the screen it opens does not answer the same press.
void LeaveOnBackKey(Component* owner, DialogIDs id, std::function<void()> leave);

}  // namespace shell
