#pragma once

#include "meta/battle_pass/battle_pass_rewards.h"
#include "meta/economy/purchasable_item.h"
#include "meta/economy/user_inventory.h"
#include "services/ads/ad_placement_settings.h"

namespace meta {

/// The one place through which everything is bought, granted and spent.
class EconomyManager final : public Component {
 public:
  static void Describe(Type<EconomyManager>& type);
  static inline Ref<EconomyManager> instance;
  /// `refreshInventory` follows every change of the wallet.
  static inline Static<Event<>> refreshInventory, spentHint, spentSkip;

  /// 0 for what is not coins, hints or skips.
  int GetBalance(PurchasableItem::ItemType type) const;
  /// A fault for what is not coins, hints or skips.
  bool HasBalance(PurchasableItem::ItemType type, int amount) const;
  bool DidUserRemoveAds(services::AdPlacementSettings::Location location) const;
  /// Stores and announces a wallet that was replaced.
  void RefreshInventoryAfterSave();
  /// Reports empty balances, and lets an offer start for a player who cannot afford a hint.
  void CheckInventoryForZeroLogs();
  void ShowToastMesssage(const std::string& text) const;

  // Buying and granting.

  /// True when it was paid in coins, at once. A video or a store purchase ends later, in `ItemPurchased`.
  bool PurchaseItem(Shared<PurchasableItem> item);
  /// A store's coin pack and an offer are only handed to their dialogs, which credit them when they are collected.
  void ItemPurchased(Shared<PurchasableItem> item);
  void AddToInventoryFromDialog(Shared<PurchasableItem> item);
  void AddToInventorySpecialOffer(Shared<SpecialOfferItem> offer);
  void RewardItem(Shared<RewardableItem> item);

  // The battle pass.

  void ShowBattlePassVideoFreeReward(int levelId, bool doubleReward);
  void BattlePassRewardedVideoWatched();
  void RewardBattlePassField(int levelIndex, bool premium) { GrantField(levelIndex, premium, false); }
  void GiveUserSingleReward(const RewardableItem::OneReward& reward);

  // Hints and skips. Spending what is not there does nothing.

  void SpendHint();
  void SpendSkip();
  void SkipMiniGameUsed();
  void SkipLevelUsed() { ++numberOfSkipsOnLevel; }
  /// A level has loaded.
  void Setup() { numberOfHintsOnLevel = numberOfSkipsOnLevel = numberOfSkipsMGOnLevel = 0; }
  int GetNumberOfHintsOnLevel() const { return numberOfHintsOnLevel; }
  int GetNumberOfSkipsOnLevel() const { return numberOfSkipsOnLevel; }
  int GetNumberOfMGSkipsOnLevel() const { return numberOfSkipsMGOnLevel; }
  int GetNumberOfHintsUsedDuringLiveEvent() const;
  int GetNumberOfSkipsUsedDuringLiveEvent() const;
  int GetNumberOfMinigameSkipsUsedDuringLiveEvent() const;
  void ResetLiveEventAnalyticsVariables();

  // Reports of earned coins.

  /// To be called after the coins were added.
  void LogEarnVirtualCurrencyPurchase(const PurchasableItem& item) const;
  /// To be called before they are.
  void LogEarnVirtualCurrencyReward(const RewardableItem& item) const;
  void LogEarnVirtualCurrency(int amount, int previousBalance, std::string_view source,
                              std::string_view placement) const;

  Shared<UserInventory> inventory = MakeShared<UserInventory>();
  Shared<BattlePassRewards> battlePassRewards;
  int numberOfHintsOnLevel = 0, numberOfSkipsOnLevel = 0, numberOfSkipsMGOnLevel = 0;

 private:
  void Awake() override;
  void Start() override { refreshInventory->Raise(); }

  bool BuyForCoins(const Shared<PurchasableItem>& item);
  void Grant(const PurchasableItem& item);
  void AddAmount(const PurchasableItem& item);
  void RemoveAds();
  void GrantField(int levelIndex, bool premium, bool doubleFirst);

  List<services::AdPlacementSettings::Location> removedLocations;  // what ad removal switches off
  // What the battle pass's video is for.
  int battlePassLevelId = 0;
  bool doubleFreeReward = false;
};

}  // namespace meta
