// Which screens and dialogs are open.

#include "session.h"
#include "shell/dialogs/dialog_instance.h"
#include "shell/dialogs/ui_manager.h"

namespace drive {
namespace {

using namespace shell;

std::string OpenDialogs() {
  if (!UIManager::instance) return "";
  std::string names;
  for (const DialogIDs id : UIManager::instance->openedDialogs) names += (names.empty() ? "" : " ") + EnumName(id);
  return names;
}

bool IsOnScreen(DialogIDs id) {
  return std::ranges::any_of(FindComponents<DialogInstance>(), [&](const Ref<DialogInstance>& dialog) {
    return dialog->dialogInstanceId == id && dialog->IsDialogShown() && dialog->node().Child(0)->Child(0)->IsActive();
  });
}

}  // namespace

CONDITION("dialog", "ID", "that screen or dialog is shown, and has not been asked to close") {
  const std::string name = args.Word();
  const auto id = ParseEnum<DialogIDs>(name);
  if (!id) Fail("there is no dialog id {}", name);
  return Finding{IsOnScreen(*id), fmt::format("the open dialogs are \"{}\"", OpenDialogs())};
}

CONDITION("dialogs", "COMPARISON", "the ids that are open, in order of showing, as \"GamePlayMenu HelpDialog\"") {
  return Compare("the open dialogs", OpenDialogs(), args);
}

}  // namespace drive
