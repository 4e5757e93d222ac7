#pragma once

#include "game.h"
#include "meta/economy/rewardable_item.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace meta {

/// The picture and the amount on one field of the wheel.
class SpinTheWheelReward final : public Component {
 public:
  static void Describe(Type<SpinTheWheelReward>& type);

  void SetReward(const RewardableItem& item);
  void SetRewardType(int index);
  void SetAmountText(int amount);

 private:
  List<Ref<Node>> rewards;  // coin, hint, skip
  Ref<Text> amountText;
};

/// A wheel of eight fields. When it is told to stop it draws one by weight, slows so as to rest on it, and hands that
/// field's reward to the collect dialog.
class SpinTheWheelDialog final : public Component {
 public:
  static void Describe(Type<SpinTheWheelDialog>& type);
  static inline Ref<SpinTheWheelDialog> instance;
  /// Set by whoever opens it: the spin is already paid for; or a video is to be offered for it.
  static inline Static<bool> autoStartWheelOnEnable, videoReadyForSpin;

  static bool IsVideoReady();
  /// Draws a field by the items' weights.
  static int GetTargetRewardIndex(const List<Shared<RewardableItem>>& items);

  void StartSpinning();
  void StopSpinning();
  /// Stops a turning wheel, and leaves a resting one for the menu.
  void CloseButton();
  /// The same, unless a prize is being collected.
  void BackButton();
  /// Asks for the video that pays for a spin.
  void SpinAgain();
  void VideoWatchedForSpinAgain() { StartSpinning(); }
  void CheckForVideo();
  /// Shows that one of the controls alone.
  void EnableButton(int index);
  void PlayButtonSound() const;
  float GetCurrentSpeed() const { return speed; }
  /// The field under the pin.
  int GetRewardField() const;

  bool dialogActive = false;

 private:
  enum class Phase { Resting, Starting, Turning, Stopping };

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Leave(std::string_view logLine);
  void SetupTargetReward();
  void TurnTo(float angle);
  void StopTheWheelCompletely();

  List<Shared<RewardableItem>> rewardableItems;  // clockwise
  List<Ref<SpinTheWheelReward>> spinTheWheelRewards;
  Ref<Button> exitBtn;
  List<Ref<Node>> controlButtons;
  Ref<Node> wheelPivot;
  bool hasAutoStop = false;
  float minAutoStopTime = 8, maxAutoStopTime = 10;
  float maxSpeed = 10, wheelAcceleration = 200;
  bool isPinInTheBottom = false;
  Event<> onFieldPassed;

  Phase phase = Phase::Resting;
  float speed = 0, wheelDeceleration = 0;
  float restAngle = 0;  // where the stop under way will end
};

}  // namespace meta
