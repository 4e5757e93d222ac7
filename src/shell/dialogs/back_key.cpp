#include "shell/dialogs/back_key.h"

#include "platform/ui/canvas.h"
#include "room/input/input_manager.h"
#include "shell/dialogs/dialog_instance.h"

namespace shell {
namespace {

bool TakesBackKey(const Component& owner) {
  const auto dialog = owner.node().GetInParents<DialogInstance>();
  return owner.IsActiveAndEnabled() && (!dialog || dialog->IsDialogShown()) && GroupsAllowInput(owner.node());
}

}  // namespace

void ListenToBackKey(Component* owner, std::function<void()> handler) {
  const auto input = room::InputManager::instance;
  if (!input) return;
  input->systemBackButton.Remove(owner);
  input->systemBackButton.Add(owner, [owner, handler] {
    if (TakesBackKey(*owner)) handler();
  });
}

}  // namespace shell
