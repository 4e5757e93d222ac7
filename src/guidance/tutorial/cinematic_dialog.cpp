/*
 * Each time it is enabled, the dialog shifts its two bar holders by equal and opposite offsets
 * chosen by the screen's aspect; a tap is passed on to the UI manager.
 */
#include "guidance/tutorial/cinematic_dialog.h"

#include "platform/graphics/screen.h"
#include "shell/dialogs/ui_manager.h"

namespace guidance {
namespace {

struct BarPlace {
  float aspectBelow, offset;
};
constexpr BarPlace kBarPlaces[] = {{1.34f, 0.07f}, {1.51f, 0.05f}, {2.05f, 0.02f}};

}  // namespace

REGISTER(CinematicDialog) {
  FIELDS(upHolder, downHolder);
  OPERATIONS(ClickedButtonCinematic);
}

void CinematicDialog::OnEnable() {
  for (const auto [aspectBelow, offset] : kBarPlaces) {
    // The rows run from narrow to wide, so the first limit above the aspect wins: 1.4 takes 0.05.
    // From 2.05 up no row fits and the holders stay put.
    if (Screen::Aspect() >= aspectBelow) continue;
    upHolder->SetLocalPosition({0, offset, 0});
    downHolder->SetLocalPosition({0, -offset, 0});
    return;
  }
}

void CinematicDialog::ClickedButtonCinematic() {
  Log("CINEMATIC BUTTON CLICKED");
  shell::UIManager::instance->CutIntroGoToLevel();
}

}  // namespace guidance
