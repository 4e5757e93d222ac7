#pragma once

#include "game.h"

namespace platform {
class Text;
}
namespace meta {
class RewardableItem;
}

namespace guidance {

/// Follows the last tutorial level in place of the level-complete dialog, and flies its reward to the wallet.
class TutorialDoneDialog final : public Component {
 public:
  static void Describe(Type<TutorialDoneDialog>& type);

  /// Starts the reward's flight, once for each opening.
  void ContinueButtonClicked();
  /// The flight has ended: grants the reward, and closes a moment later.
  void FinishedRewardAnimation();
  void CloseDialog();

 private:
  enum class Stage { Offered, Flying, Granted };

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void ShowReward();
  Routine GrantAndClose();
  void LogInToGameServices();

  Shared<meta::RewardableItem> tutorialRewardItem;
  Ref<Node> wonAnimation;  // optional
  bool logInStarted = false;
  List<Ref<Node>> parts;  // coins, hints, skips
  List<Ref<Text>> rewardTexts;
  Ref<Node> rewardAnimation;
  Ref<Text> rewardAnimationTextMeshPro;
  Ref<Node> rewardAnimationClickBlocker;
  Ref<Node> dialogDesignToFadeOnRewardAnimation, continueBtn;
  bool rewardToDisappeareFromDialog = false;
  Stage stage = Stage::Offered;
};

}  // namespace guidance
