#pragma once

#include "game.h"
#include "meta/economy/purchasable_item.h"
#include "platform/online/store.h"

namespace meta {

/// Sells the products that cost money. A transaction stays open at the store until its goods are in the wallet, so one
/// that the player quit on is delivered again at the next start, and none is credited twice.
class MyIAPManager final : public Component {
 public:
  struct InAppPrice {
    std::string inAppId, localizedCurrencyCode;
    float priceNumber = 0;
  };

  static void Describe(Type<MyIAPManager>& type);
  static inline Ref<MyIAPManager> instance;

  /// Connects to the store, once the records have their remote product ids. Purchases fail until it has answered.
  void InitInApps();
  bool IsInitialized() const { return initialized; }
  bool IsPurchaseInProgress() const { return purchaseInProgress; }

  /// Ends in the economy's `ItemPurchased`, or in the failure dialog. Ignored while another is in progress.
  void StartInAppPurchase(Shared<PurchasableItem> item);
  void BuyProductID(const std::string& productId);
  void PurchaseSuccessful(Shared<PurchasableItem> item);
  void PurchaseFailed();
  void NonConsumablePurchaseFailed();
  /// What the item holds is in the wallet, so its open transaction, if it has one, can be closed.
  void PurchaseCredited(const PurchasableItem& item);
  void RestorePurchases();

  /// Empty for a product that is not in the catalogue.
  std::string GetInappPrice(std::string_view key) const;
  Shared<PurchasableItem> GetNonConsumableInapp() const;
  bool IsRemoveAdsInappEnabled() const;
  void RemoveAdsPurchased() const;

  List<Shared<PurchasableItem>> inApps;  // the catalogue
  List<InAppPrice> prices;               // of those that the store knows, in the same order
  bool purchaseInProgress = false;
  bool startedNonConsumablePurchase = false;  // the running purchase is the one that removes adverts

 private:
  void Awake() override;
  void Update() override;

  Shared<PurchasableItem> FindItem(std::string_view productId) const;
  void GetPrices();
  void PurchaseAnswered(const std::string& productId, const Store::Answer& answer);
  void Fail(const std::string& productId, const std::string& receipt, std::string_view reason);
  void Receive(const Store::Transaction& transaction);
  void Close(const std::string& transactionId);
  void CloseSaved();

  List<Shared<SpecialOfferItem>> offerInApps;  // they join the end of the catalogue

  bool connecting = false, initialized = false;
  bool inAppProcessStarted = false;  // the purchase began in this launch, so it counts as earnings
  // Paid for and not yet credited. They go to the player one at a time, since their dialogs share one hand-over slot.
  List<Store::Transaction> owed;
  bool delivering = false;  // the first of them waits to be collected
  // Credited, and closed at the store only once the wallet that holds them is on the disk.
  List<std::string> toClose;
};

}  // namespace meta
