#pragma once

#include "platform/scene/event.h"

namespace platform {

/// Makes a service's screen stand in front of the game as another app would: while it is enabled, the game is shown no
/// touch and no key. The interface still works, so the screen needs a `TouchBlocker` over all that is behind it.
class ModalScreen final : public Component {
 public:
  static void Describe(Type<ModalScreen>& type);

  /// The back key was let go.
  Event<> onBack;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
};

}  // namespace platform
