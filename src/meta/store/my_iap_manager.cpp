/*
 * Takes a purchase from the button to the wallet, and closes its transaction at the store
 * afterwards. Answers from connecting, buying and restoring all pass through `Receive` into
 * `owed`, and `Update` hands the first of these to the economy. `PurchaseCredited` then records
 * the transaction id in the preferences and queues it in `toClose`, which `CloseSaved` sends to
 * the store once the preferences are saved. The saved ids are what keeps a transaction that is
 * reported again from being credited again.
 */
#include "meta/store/my_iap_manager.h"

#include "meta/economy/economy_manager.h"
#include "platform/device/host.h"
#include "platform/storage/prefs.h"
#include "room/constants.h"
#include "room/levels/level_order.h"
#include "services/analytics/event_logging_controller.h"
#include "services/analytics/user_earnings_controller.h"
#include "shell/dialogs/ui_manager.h"
#include "shell/screens/loading_panel.h"

namespace meta {
namespace {

using services::EventLoggingController;
using services::UserEarningsController;
using Item = PurchasableItem::ItemType;

/// Transactions that are in the wallet, and that the store has not yet confirmed as closed.
constexpr const char* kCreditedKey = "CreditedTransactions";

bool IsNonConsumable(const Shared<PurchasableItem>& item) {
  return item->purchaseType == PurchasableItem::PurchaseType::NonConsumable;
}

// Without a level order or an earnings controller their fields keep their defaults, but the
// economy manager must exist.
EventLoggingController::Purchaser DescribePurchaser() {
  EventLoggingController::Purchaser player;
  if (const auto order = room::LevelOrder::instance) player.levelIndex = order->startedLevelIndex;
  if (const auto earnings = UserEarningsController::instance) {
    player.sessionsCount = earnings->GetSessionsCount();
    player.totalTime = static_cast<int>(earnings->GetTimeSpentInApplication().TotalSeconds());
  }
  player.coins = EconomyManager::instance->GetBalance(Item::Coins);
  player.hints = EconomyManager::instance->GetBalance(Item::Hints);
  player.skips = EconomyManager::instance->GetBalance(Item::Skips);
  return player;
}

}  // namespace

REGISTER(MyIAPManager) {
  FIELDS(inApps, offerInApps);
  OPERATIONS(InitInApps, BuyProductID, RestorePurchases, RemoveAdsPurchased);
}

void MyIAPManager::Awake() {
  // The first manager stays; a later one destroys its own node and leaves `instance` alone.
  if (instance) return Destroy(node());
  instance = this;
  inApps.insert(inApps.end(), offerInApps.begin(), offerInApps.end());
}

void MyIAPManager::InitInApps() {
  // Calls made while connecting or after success do nothing. A failed answer clears `connecting`,
  // so a later call tries again.
  if (initialized || std::exchange(connecting, true)) return;
  List<Store::Listing> listings;
  for (const auto& item : inApps) {
    Log("IAP DODAJE PRODUCT : {}", item->inAppPurchaseKey);
    // The second value is true for whatever is not a non-consumable.
    listings.push_back({item->inAppPurchaseKey, !IsNonConsumable(item)});
  }
  Log("IAP INICIJALIZACIJA");
  Store::Get().Connect(listings).Then(this, [this](const Store::Answer& answer) {
    connecting = false;
    if (!answer.error.empty()) return Log("<color=white>OnInitializeFailed: {}</color>", answer.error);
    initialized = true;
    // Prices come first, so the catalogue has its price texts before any transaction left open is
    // queued for delivery.
    GetPrices();
    for (const auto& transaction : answer.transactions) Receive(transaction);
  });
}

void MyIAPManager::GetPrices() {
  prices.clear();
  for (const auto& item : inApps) {
    const auto product = Store::Get().FindProduct(item->inAppPurchaseKey);
    // A product that the store does not know is left out of `prices` and keeps its old price text.
    // An index into `prices` therefore need not match one into `inApps`.
    if (!product) continue;
    Log("{} costs {}", product->id, product->priceText);
    prices.push_back({product->id, product->currencyCode, product->price});
    item->SetPriceText(product->priceText);
    UserEarningsController::addNewInAppPriceEvent->Raise(product->id, {product->currencyCode, product->price});
  }
}

void MyIAPManager::StartInAppPurchase(Shared<PurchasableItem> item) {
  purchaseInProgress = true;
  Log("EVENT ZA POCETAK KUPOVINE {}", item->inAppPurchaseKey);
  EventLoggingController::LogFirebasePurchaseClick(item->inAppPurchaseKey, DescribePurchaser());
  // Both flags must be set before `BuyProductID`, which can fail before it returns, and
  // `PurchaseFailed` then clears them. Set afterwards, they would stay on with no purchase
  // running.
  inAppProcessStarted = true;
  BuyProductID(item->inAppPurchaseKey);
}

void MyIAPManager::BuyProductID(const std::string& productId) {
  if (!initialized) {
    Log("<color=white>BuyProductID FAIL. Not initialized.</color>");
    return Fail(productId, "", "not_initialized");
  }
  const auto product = Store::Get().FindProduct(productId);
  if (!product || !product->available) {
    Log("<color=white>BuyProductID: FAIL. Not purchasing product, either is not found or is not available for "
        "purchase</color>");
    return Fail(productId, "", "product_not_available");
  }
  Log("Purchasing {}", productId);
  // Decided by the id, ignoring case, and not by the item's purchase type.
  startedNonConsumablePurchase = EqualsIgnoringCase(productId, "remove_ads");
  Store::Get().Purchase(productId).Then(this, std::bind_front(&MyIAPManager::PurchaseAnswered, this, productId));
  EventLoggingController::LogPurchaseStatusStarted(productId, product->receipt);
}

void MyIAPManager::PurchaseAnswered(const std::string& productId, const Store::Answer& answer) {
  if (!answer.error.empty()) {
    Log("The purchase of {} failed: {}", productId, answer.error);
    const auto product = Store::Get().FindProduct(productId);
    return Fail(productId, product ? product->receipt : "", "OnPurchaseFailed");
  }
  // This is logged when the store answers without an error, before anything has been credited. The
  // goods follow from `Update`.
  EventLoggingController::LogFirebasePurchaseDone(productId, DescribePurchaser());
  for (const auto& transaction : answer.transactions) Receive(transaction);
}

// Every failure of `BuyProductID` and of its answer comes through here, so the flags are cleared
// and the dialog is requested before the failure is logged.
void MyIAPManager::Fail(const std::string& productId, const std::string& receipt, std::string_view reason) {
  PurchaseFailed();
  EventLoggingController::LogPurchaseStatusFailed(productId, receipt, reason);
}

void MyIAPManager::PurchaseFailed() {
  purchaseInProgress = inAppProcessStarted = false;
  startedNonConsumablePurchase ? NonConsumablePurchaseFailed()
                               : shell::ShowDialog(shell::DialogIDs::UnsuccessfulPurchaseDialog);
}

void MyIAPManager::NonConsumablePurchaseFailed() {
  startedNonConsumablePurchase = false;
  shell::ShowDialog(shell::DialogIDs::UnsuccessfulPurchaseDialog);
}

void MyIAPManager::Receive(const Store::Transaction& transaction) {
  // An id that was already credited only has to be closed, for instance when the game quit between
  // the credit and the store's confirmation.
  if (Prefs::GetStringArray(kCreditedKey).Contains(transaction.id)) return Close(transaction.id);
  const bool known = owed.Any([&](const Store::Transaction& other) { return other.id == transaction.id; });
  // One that already waits is not queued twice. One whose product is not in the catalogue is
  // neither queued nor closed, so it stays open at the store.
  if (!known && FindItem(transaction.productId)) owed.push_back(transaction);
}

void MyIAPManager::Update() {
  // Closing goes on while the loading panel is up or a delivery waits; only the hand-over below is
  // held back.
  CloseSaved();
  if (owed.empty() || delivering || *shell::LoadingPanel::loadingShown) return;
  // Set before the call, because `PurchaseCredited` ignores a credit that arrives while it is
  // false.
  delivering = true;
  // `Receive` queues only products that it finds in the catalogue, so there is an item to hand
  // over.
  PurchaseSuccessful(FindItem(owed.front().productId));
}

void MyIAPManager::PurchaseSuccessful(Shared<PurchasableItem> item) {
  purchaseInProgress = startedNonConsumablePurchase = false;
  EconomyManager::instance->ItemPurchased(item);
  // The mark is used up here, so one started purchase raises the earnings event at most once. A
  // transaction delivered without the mark raises none.
  if (std::exchange(inAppProcessStarted, false)) {
    UserEarningsController::addNewInappToEarnings->Raise(item->inAppPurchaseKey);
  }
}

void MyIAPManager::PurchaseCredited(const PurchasableItem& item) {
  // `delivering` implies that `owed` has a first entry, since entries are removed only here.
  // Credit for another product, such as one not bought through the store, leaves the delivery
  // waiting.
  if (!delivering || owed.front().productId != item.inAppPurchaseKey) return;
  // Copied out, because the entry it belongs to is removed on the next line.
  const std::string id = owed.front().id;
  owed.RemoveAt(0);
  delivering = false;

  // This reaches the disk together with the wallet, and before the store hears of it.
  List<std::string> credited = Prefs::GetStringArray(kCreditedKey);
  credited.push_back(id);
  Prefs::SetStringArray(kCreditedKey, credited);
  Close(id);
}

void MyIAPManager::Close(const std::string& transactionId) {
  // The store can report a credited transaction several times before it is closed, and one request
  // is enough.
  if (!toClose.Contains(transactionId)) toClose.push_back(transactionId);
}

/// A store that has closed a transaction never reports it again, so until the credit is saved it must stay open.
void MyIAPManager::CloseSaved() {
  if (toClose.empty() || !Prefs::IsSaved()) return;
  // The list is emptied before the requests go out, so an id added meanwhile waits for a later
  // round instead of being lost.
  for (const std::string& transactionId : std::exchange(toClose, {})) {
    Store::Get().Finish(transactionId).Then(this, [transactionId](bool closed) {
      List<std::string> credited = Prefs::GetStringArray(kCreditedKey);
      // The id is forgotten only when the store confirms. If it answers false for "t1", "t1" stays
      // in the saved list, and its next report leads `Receive` to close it again without a second
      // credit.
      if (closed && credited.Remove(transactionId)) Prefs::SetStringArray(kCreditedKey, credited);
    });
  }
}

void MyIAPManager::RestorePurchases() {
  // Before the store has connected this does nothing and shows no dialog; a failed restore does
  // show one.
  if (!initialized) return;
  Store::Get().Restore().Then(this, [this](const Store::Answer& answer) {
    if (!answer.error.empty()) return PurchaseFailed();
    for (const auto& transaction : answer.transactions) {
      // The pass comes with coins, which a player who still has it must not get again.
      const auto item = FindItem(transaction.productId);
      if (item && item->itemType == Item::BattlePass && *room::Constants::battlePassBought) continue;
      Receive(transaction);
    }
  });
}

// The match is exact, case included, and null means that the catalogue has no such product. Where
// a key occurs twice the earlier entry wins, so the plain products come before the offers that
// `Awake` appended.
Shared<PurchasableItem> MyIAPManager::FindItem(std::string_view productId) const {
  const auto* found = inApps.Find([&](const auto& item) { return item->inAppPurchaseKey == productId; });
  return found ? *found : nullptr;
}

std::string MyIAPManager::GetInappPrice(std::string_view key) const {
  const auto item = FindItem(key);
  return item ? item->priceText : "";
}

Shared<PurchasableItem> MyIAPManager::GetNonConsumableInapp() const {
  // The first non-consumable in catalogue order is taken, and `IsRemoveAdsInappEnabled` answers
  // for that one, so the order of the records matters.
  const auto* found = inApps.Find(IsNonConsumable);
  return found ? *found : nullptr;
}

bool MyIAPManager::IsRemoveAdsInappEnabled() const {
  const auto item = GetNonConsumableInapp();
  return item && item->enabled;
}

void MyIAPManager::RemoveAdsPurchased() const { Host::Call("ToastMessage", {"Ads successfully removed"}); }

}  // namespace meta
