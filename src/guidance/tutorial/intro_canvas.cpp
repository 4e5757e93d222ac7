/*
 * `Update` polls the loading flag each frame and has to see it on and then off before a tap may
 * reveal the skip button. Seeing it off is not enough by itself, as it may be off because loading
 * has yet to begin.
 */
#include "guidance/tutorial/intro_canvas.h"

#include "room/levels/level_manager.h"
#include "shell/dialogs/ui_manager.h"

namespace guidance {

REGISTER(IntroCanvas) {
  FIELDS(skipBtn);
  OPERATIONS(IntroVideoClicked, SkipIntro);
}

void IntroCanvas::Update() {
  if (*room::LevelManager::isCurrentlyLoadingLevel) {
    if (!std::exchange(didActuallyStartLoading, true)) Log("IntroCanvas: didActuallyStartLoading");
  } else if (didActuallyStartLoading) {
    if (!std::exchange(canShowSkipButton, true)) Log("IntroCanvas: canShowSkipButton");
  }
}

void IntroCanvas::IntroVideoClicked() {
  if (canShowSkipButton) skipBtn->SetActive(true);
}

void IntroCanvas::SkipIntro() {
  if (shell::UIManager::instance) shell::UIManager::instance->CloseIntro();
}

}  // namespace guidance
