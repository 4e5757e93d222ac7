/*
 * Passes a back-key press to the handlers that may take it now. A handler is skipped when its
 * owner is disabled, its dialog is no longer shown, input is blocked for it, or an earlier handler
 * in the same frame closed a dialog.
 */
#include "shell/dialogs/back_key.h"

#include "platform/ui/canvas.h"
#include "room/input/input_manager.h"
#include "shell/dialogs/dialog_instance.h"
#include "shell/dialogs/ui_manager.h"

namespace shell {
namespace {

Static<int64_t> spentInFrame{-1};
// A count, so that of two covers the first to go does not uncover the screens.
Static<int> covers{0};

List<DialogIDs> OpenDialogs() { return UIManager::instance ? UIManager::instance->openedDialogs : List<DialogIDs>(); }

bool TakesBackKey(const Component& owner) {
  const auto dialog = owner.node().GetInParents<DialogInstance>();
  return owner.IsActiveAndEnabled() && (!dialog || dialog->IsDialogShown()) && GroupsAllowInput(owner.node());
}

}  // namespace

void ListenToBackKey(Component* owner, std::function<void()> handler) {
  const auto input = room::InputManager::instance;
  if (!input) return;
  // Removing first keeps a repeated call from leaving two handlers.
  input->systemBackButton.Remove(owner);
  input->systemBackButton.Add(owner, [owner, handler] {
    if (*spentInFrame == Time::Frame() || !TakesBackKey(*owner)) return;
    // A press that has closed a dialog must not also reach what lay under it.
    const List<DialogIDs> before = OpenDialogs();
    handler();
    if (OpenDialogs().Count() < before.Count()) spentInFrame = Time::Frame();
  });
}

void CoverScreens(bool cover) { covers = std::max(0, *covers + (cover ? 1 : -1)); }

bool ScreensCovered() { return *covers > 0; }

void LeaveOnBackKey(Component* owner, DialogIDs id, std::function<void()> leave) {
  ListenToBackKey(owner, [=] {
    const auto& open = UIManager::instance->openedDialogs;
    // The last entry is the dialog in front.
    if (!open.empty() && open.back() == id) owner->CallAfter(kDeltaTime, leave);
  });
}

}  // namespace shell
