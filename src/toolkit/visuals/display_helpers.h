// Fitting the game to the device's screen and pointer.
#pragma once

#include "game.h"
#include "platform/graphics/sprite.h"

namespace platform {
class UiRect;
}

namespace toolkit {

/// Lowers the loading screen's logo on a tablet.
class LoadPaneliPadFix final : public Component {
 public:
  static void Describe(Type<LoadPaneliPadFix>& type);

 private:
  void OnEnable() override;

  Ref<UiRect> iPadLogo;
};

/// Has the dialogs keep clear of notches, and changes the mouse cursor over what can be clicked.
class ResolutionController final : public Component {
 public:
  static void Describe(Type<ResolutionController>& type);
  void SetCursorHover(bool isHover);

 private:
  void Awake() override;

  Sprite cursorTexture;
  Vec2 hotSpot;
};

}  // namespace toolkit
