/*
 * Sets the loading logo's height from the main camera's aspect each time its component is enabled,
 * and hands notches to the dialog manager and hovering to the cursor.
 */
#include "toolkit/visuals/display_helpers.h"

#include "platform/graphics/camera.h"
#include "platform/ui/cursor.h"
#include "platform/ui/ui_rect.h"
#include "shell/dialogs/ui_manager.h"

namespace toolkit {
namespace {

constexpr float kWidestTablet = 1.5f;
constexpr float kPhoneLogoHeight = 188.7f;
constexpr float kTabletLogoHeight = 160;

}  // namespace

REGISTER(LoadPaneliPadFix) { FIELDS(iPadLogo); }

REGISTER(ResolutionController) {
  FIELDS(cursorTexture, hotSpot);
  OPERATIONS(SetCursorHover);
}

void LoadPaneliPadFix::OnEnable() {
  // 4:3 is about 1.33 and counts as a tablet, 16:9 is about 1.78 and does not; without a main
  // camera the phone height is used.
  const bool tablet = Camera::Main() && Camera::Main()->Aspect() <= kWidestTablet;
  iPadLogo->SetAnchoredPosition({0, tablet ? kTabletLogoHeight : kPhoneLogoHeight});
}

void ResolutionController::Awake() {
  if (shell::UIManager::instance) shell::UIManager::instance->FixNotches();
}

void ResolutionController::SetCursorHover(bool isHover) { SetCursor(isHover ? cursorTexture : Sprite(), hotSpot); }

}  // namespace toolkit
