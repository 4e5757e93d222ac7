#pragma once

#include "game.h"
#include "shell/dialogs/button_action.h"
#include "shell/dialogs/dialog_ids.h"

namespace shell {

// PENDING: the dialog hub; only its two events work.
class UIManager : public Component {
 public:
  static void Describe(Type<UIManager>& type);
  static inline Ref<UIManager> instance;

  Event<DialogIDs> showDialog, closeDialog;
  bool IsGameplayOnlyActive() const { return true; }
  void ContinueOnboardingPlayLvlIntro(float /*delay*/) {}
  void FixNotches() {}
  void ShopIsOpening(ButtonAction::ShopOpenedFrom) {}

 private:
  void Awake() override { instance = this; }
};

/// These raise the hub's two events, in a scene that has a hub.
void ShowDialog(DialogIDs id);
void CloseDialog(DialogIDs id);

}  // namespace shell
