#pragma once

#include "game.h"

namespace platform {
class Text;
}

namespace meta {

class PurchasableItem;
class SpecialOfferItem;
class SpecialOfferRVDialogDesign;
struct OfferAmounts;

/// The offer that a video pays for. It lasts exactly as long as this dialog.
class SpecialOfferRewardedVideoDialog final : public Component {
 public:
  enum class SpecialOfferRewardedVideoType { Non_watchers, Backup_offer_Level_Done, Backup_offer_GamePlay };
  // clang-format off
  enum class SpecOfferRVDialogDesign {
    Coins, Coins2, Hints, Skips, CoinsHints, CoinsSkips, HintsSkips, CoinsHintsSkips, Default,
  };
  // clang-format on

  static void Describe(Type<SpecialOfferRewardedVideoDialog>& type);
  /// Set by the opener.
  static inline Static<SpecialOfferRewardedVideoType> rewardedVideoType;
  static inline Ref<SpecialOfferRewardedVideoDialog> instance;

  void WatchVideoButtonClicked();
  /// From here on the dialog cannot be cancelled: it pays once, and closes by itself.
  void RewardedVideoWatched(Shared<PurchasableItem> item);
  void FinishedRewardAnimation();
  void CancelButtonClick();
  void BackButton() { CloseDialog(); }
  void CloseDialog();
  /// Fills "[a]", "[b]" and "[c]" of that node's text with the hints, skips and coins on offer.
  void LocalizedDescriptionText(Ref<Node> label) const;

 private:
  enum class Stage { Offering, Flying, Paid, Closed };

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  static Shared<SpecialOfferItem> Offer();
  Routine PayAndLeave();
  void Leave();

  List<Ref<SpecialOfferRVDialogDesign>> specialOfferRVDesigns;

  Shared<PurchasableItem> tempItem;  // whose video was watched
  SpecOfferRVDialogDesign current = SpecOfferRVDialogDesign::Default;
  Stage stage = Stage::Closed;
};

/// The dialog's layout for one mix of rewards. What is not in the mix is left empty.
class SpecialOfferRVDialogDesign final : public Component {
 public:
  static void Describe(Type<SpecialOfferRVDialogDesign>& type);

  void Fill(const OfferAmounts& amounts);
  /// False when it has nothing to fly.
  bool StartRewardAnimation();
  void FinishedRewardAnimation() { SpecialOfferRewardedVideoDialog::instance->FinishedRewardAnimation(); }

  SpecialOfferRewardedVideoDialog::SpecOfferRVDialogDesign design{};

 private:
  void OnEnable() override;
  void OnDisable() override { HideFlights(); }
  void HideFlights();

  Ref<Text> CoinsRewardAmount, HintsRewardAmount, SkipsRewardAmount;
  Ref<Node> CoinsReward, HintsReward, SkipsReward;
  Ref<Node> rewardAnimation, rewardAnimationHints, rewardAnimationSkips;
  Ref<Text> rewardAnimationTextMeshPro, rewardAnimationTextMeshProHints, rewardAnimationTextMeshProSkips;
  Ref<Node> rewardAnimationClickBlocker, dialogDesignToFadeOnRewardAnimation;
  bool rewardToDisappeareFromDialog = false;
};

}  // namespace meta
