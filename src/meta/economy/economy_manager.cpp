/*
 * Credits and spends the player's wallet, and raises refreshInventory so that open views follow.
 * PurchaseItem splits by payment: coins are spent and the item delivered at once, while videos and
 * store purchases are only started. ItemPurchased delivers, either by granting directly or, for
 * store coin packs and special offers, by passing the item through Constants to a dialog;
 * AddToInventoryFromDialog and AddToInventorySpecialOffer do the crediting for those. A battle
 * pass video is paid by level, which is remembered when the ad starts. The store manager is told
 * of an item after the wallet has it.
 */
#include "meta/economy/economy_manager.h"

#include "meta/offers/special_offer_controller.h"
#include "meta/store/my_iap_manager.h"
#include "platform/device/host.h"
#include "platform/storage/prefs.h"
#include "room/constants.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/event_logging_controller.h"
#include "services/game_services/game_services_controller.h"
#include "shell/audio/sound_manager.h"
#include "shell/countdown/timer_controller.h"
#include "shell/dialogs/ui_manager.h"
#include "toolkit/visuals/blur_renderer.h"

namespace meta {
namespace {

using room::Constants;
using AdLocation = services::AdPlacementSettings::Location;
using services::AdsManager;
using services::EventLoggingController;
using services::GameServicesController;
using shell::DialogIDs;
using Item = PurchasableItem::ItemType;
using PurchaseType = PurchasableItem::PurchaseType;
using OneReward = RewardableItem::OneReward;

constexpr const char* kLiveHintsKey = "number_Of_Hints_During_Live_Event";
constexpr const char* kLiveSkipsKey = "number_Of_Skips_During_Live_Event";
constexpr const char* kLiveMiniGameSkipsKey = "number_Of_Minigame_Skips_During_Live_Event";

// An item type without an entry here plays no video.
constexpr std::pair<Item, AdLocation> kVideoLocations[] = {{Item::Coins, AdLocation::ShopItemCoins},
                                                           {Item::Hints, AdLocation::ShopItemHints},
                                                           {Item::Skips, AdLocation::ShopItemSkips},
                                                           {Item::RemoveAdsForXTime, AdLocation::RemoveAdsForXHours},
                                                           {Item::RVNonWatchers, AdLocation::NonWatchers},
                                                           {Item::BckupOffer, AdLocation::BckupRVOffer},
                                                           {Item::TimeSUp, AdLocation::TimeSUp}};

/// The rewards whose coins are reported, the wheel's aside.
struct ReportedReward {
  std::string_view id, source, placement;
  // Empty means that the amount doesn't matter.
  std::optional<int> onlyAmount;
};
// The first two share an id and are told apart by amount: 30 is the free reward and 60 the one for
// a video. A level_finished_reward of 45 would match neither and go unreported.
constexpr ReportedReward kReportedRewards[] = {{"level_finished_reward", "free", "on_level_complete", 30},
                                               {"level_finished_reward", "rewarded_video", "on_level_complete", 60},
                                               {"level_skipped_reward", "free", "on_level_complete"},
                                               {"tutorial_finished_reward", "free", "on_tutorial_finished"},
                                               {"free_coins_reward_1", "free", "on_notification"}};

template <class E>
[[noreturn]] void OutOfRange(std::string_view what, E value) {
  Fault(fmt::format("{} is out of range: {}", what, EnumName(value)));
}

/// False for a reward that no wallet holds.
bool AddReward(UserInventory& wallet, const OneReward& reward) {
  switch (reward.itemType) {
    case OneReward::ItemType::Coins:
      wallet.AddCoins(reward.amount);
      return true;
    case OneReward::ItemType::Hints:
      wallet.AddHints(reward.amount);
      return true;
    case OneReward::ItemType::Skips:
      wallet.AddSkips(reward.amount);
      return true;
    // A free spin ends here. RewardItem treats the false as a fault, while the battle pass and
    // offer paths ignore it.
    default:
      return false;
  }
}

void AddRewards(UserInventory& wallet, const Shared<SpecialOfferItem>& offer) {
  for (const OneReward& reward : offer->rewards) AddReward(wallet, reward);
}

void AddVideoOffer(UserInventory& wallet, Item type) {
  const auto offers = SpecialOfferController::instance;
  if (!offers) return;
  // Any type but RVNonWatchers gets the backup offer, so callers must pass one of the two video
  // offers.
  const auto offer = type == Item::RVNonWatchers ? offers->s_offer_rv_non_watchers : offers->bckup_rv_offer;
  if (offer) AddRewards(wallet, offer);
}

void PlayVideoFor(const Shared<PurchasableItem>& item) {
  for (const auto& [type, location] : kVideoLocations) {
    if (type == item->itemType && AdsManager::instance) AdsManager::instance->PlayVideoForItem(item, location);
  }
}

/// In the tick of the wallet's write, so that a paid item is neither lost nor credited twice.
void TellStoreCredited(const PurchasableItem& item) {
  if (MyIAPManager::instance) MyIAPManager::instance->PurchaseCredited(item);
}

void HandOver(Shared<PurchasableItem> item) {
  // Setting one static and clearing the other keeps a dialog from finding an item of each kind.
  // Passing null clears both.
  Constants::purchasableItemStatic = std::move(item);
  Constants::rewardableItemStatic = nullptr;
}

void PresentOffer(const Shared<PurchasableItem>& item) {
  // The offer is converted into its own static first; the plain item's static is then cleared, so
  // that the success dialog deals with the offer alone.
  Constants::specialOfferItemStatic = SpecialOfferItem::From(item);
  HandOver(nullptr);
  if (const auto blur = toolkit::BlurRenderer::instance) blur->HideBlur();
  shell::CloseDialog(DialogIDs::SpecialOfferDialog);
  shell::CloseDialog(DialogIDs::SpecialOfferStarterDialog);
  shell::ShowDialog(DialogIDs::SpecialOfferPurchaseSuccessfull);
}

void HideBanner() {
  if (!AdsManager::instance) return;
  AdsManager::instance->HideBanner(AdLocation::GameScreen);
  AdsManager::instance->CheckBanner(true);
}

void CountForLiveEvent(const char* key) {
  // Counts only while a databaseKey is stored; otherwise the use leaves no trace in the event's
  // numbers.
  if (Prefs::Has("databaseKey")) Prefs::SetInt(key, Prefs::GetInt(key) + 1);
}

/// Each empty balance is reported twice in the life of an install.
void ReportZero(std::string_view balance, const std::string& event) {
  // For hints the keys are zero_hints_1_log and zero_hints_2_log. The first empty balance stores
  // one, the second the other, and a third finds both and reports nothing.
  const std::string first = fmt::format("zero_{}_1_log", balance), second = fmt::format("zero_{}_2_log", balance);
  if (!Prefs::Has(first)) {
    EventLoggingController::LogZeroEvent(event);
    Prefs::SetString(first, "asd");
  } else if (!Prefs::Has(second)) {
    EventLoggingController::LogZeroEvent(event + "_2");
    EventLoggingController::LogAppsFlyer(event + "_2");
    Prefs::SetString(second, "asd");
  }
}

}  // namespace

REGISTER(EconomyManager) {
  FIELDS(inventory, removedLocations, battlePassRewards);
  OPERATIONS(SpendHint, SpendSkip, SkipMiniGameUsed, SkipLevelUsed, ShowToastMesssage);
  OPERATIONS(PurchaseItem, RewardItem, AddToInventoryFromDialog, RefreshInventoryAfterSave);
}

void EconomyManager::Awake() {
  // The wallet is there before its manager, so only an earlier manager can find it empty at this point.
  if (inventory->LoadStored() && instance) instance->CheckInventoryForZeroLogs();
  // Set after the check above, which is meant for the manager that was there before.
  instance = this;
}

int EconomyManager::GetBalance(Item type) const {
  switch (type) {
    case Item::Coins:
      return inventory->coinsBalance;
    case Item::Hints:
      return inventory->hintsBalance;
    case Item::Skips:
      return inventory->skipsBalance;
    default:
      return 0;
  }
}

bool EconomyManager::HasBalance(Item type, int amount) const {
  // Without this, GetBalance would answer 0 for a type the wallet doesn't hold, and a mistaken
  // call would pass as an empty balance.
  if (type != Item::Coins && type != Item::Hints && type != Item::Skips) OutOfRange("type", type);
  return GetBalance(type) >= amount;
}

bool EconomyManager::DidUserRemoveAds(AdLocation location) const {
  return inventory->adsAreRemoved && removedLocations.Contains(location);
}

void EconomyManager::RefreshInventoryAfterSave() {
  // Saved before the event, so listeners run with the balances already stored.
  inventory->SaveInventory();
  refreshInventory->Raise();
}

void EconomyManager::CheckInventoryForZeroLogs() {
  const bool noSkips = inventory->skipsBalance == 0, noHints = inventory->hintsBalance == 0;
  // Coins count as gone when they can't pay for one hint: at a price of 50, a balance of 40 is
  // reported as zero.
  const bool noCoins = !inventory->HasCoins(*Constants::oneHintPrice);
  // Comes before the logging check, so the offer is triggered even when there is nothing to log
  // to.
  if (noHints && noCoins && SpecialOfferController::instance) SpecialOfferController::instance->ZeroCoinsHints();
  if (!EventLoggingController::instance) return;
  if (noSkips && noHints && noCoins) ReportZero("all", "zero_all");
  if (noSkips) ReportZero("skips", "skip_zero");
  if (noHints) ReportZero("hints", "hint_zero");
  if (noCoins) ReportZero("coins", "coins_zero");
}

void EconomyManager::ShowToastMesssage(const std::string& text) const { Host::Call("ToastMessage", {text}); }

// True means that the item was bought with coins and delivered. False covers both a refusal and a
// video or store purchase that has only been started, so it must not be read as failure.
bool EconomyManager::PurchaseItem(Shared<PurchasableItem> item) {
  Log("Purchase of {} {}", EnumName(item->itemType), item->amount);
  switch (item->purchaseType) {
    case PurchaseType::ForCoins:
      return BuyForCoins(item);
    case PurchaseType::ForVideo:
      PlayVideoFor(item);
      return false;
    case PurchaseType::Consumable:
    case PurchaseType::NonConsumable:
      Log("Store purchase of {}", item->inAppPurchaseKey);
      if (MyIAPManager::instance) MyIAPManager::instance->StartInAppPurchase(item);
      return false;
  }
  OutOfRange("purchaseType", item->purchaseType);
}

bool EconomyManager::BuyForCoins(const Shared<PurchasableItem>& item) {
  // The coins are taken before anything is delivered; if they don't suffice, the wallet stays as
  // it was.
  if (!inventory->TryToSpendCoins(item->priceInCoins, item->remoteConfigId)) {
    EventLoggingController::LogujFirebase("shop_not_enough_coins_click");
    return false;
  }
  ItemPurchased(item);
  refreshInventory->Raise();
  // Runs after delivery, so hints bought with the last coins already count and the player isn't
  // taken to have none.
  CheckInventoryForZeroLogs();
  EventLoggingController::SpendVirtualCurrency(item->itemType == Item::Skips, item->itemType == Item::Hints);
  return true;
}

void EconomyManager::ItemPurchased(Shared<PurchasableItem> item) {
  // Saved at once, because the pack's coins may still have to wait for the dialog below.
  if (item->itemType == Item::Coins && item->removeAds) RemoveAds();

  // Coins from the store are not credited here: the dialog receives the item, and
  // AddToInventoryFromDialog adds them. Coins earned by a video have another purchase type and go
  // through Grant.
  if (item->itemType == Item::Coins && item->purchaseType == PurchaseType::Consumable) {
    HandOver(item);
    shell::ShowDialog(DialogIDs::SuccessfulPurchaseDialog);
  } else if (item->itemType == Item::SpecialOffer) {
    if (item->removeAds) inventory->adsAreRemoved = true;  // stored with the offer's rewards
    PresentOffer(item);
  } else {
    Grant(*item);
    // Follows the grant, since telling the store first could lose a paid item if the app stopped
    // in between.
    TellStoreCredited(*item);
  }
  Log("<color=cyan>ECONOMY MANAGER REFRESH INVENTORY</color>");
  refreshInventory->Raise();
}

void EconomyManager::Grant(const PurchasableItem& item) {
  switch (item.itemType) {
    case Item::Coins:
    case Item::Hints:
    case Item::Skips:
      return AddAmount(item);
    // The wallet isn't touched for this one; the banner is hidden and its offer closed.
    case Item::RemoveAdsForXTime:
      HideBanner();
      return shell::CloseDialog(DialogIDs::OfferRemoveBanner);
    case Item::RVNonWatchers:
    case Item::BckupOffer:
      return AddVideoOffer(*inventory, item.itemType);
    case Item::DurableInApp:
      RemoveAds();
      HandOver(nullptr);
      HideBanner();
      return ShowToastMesssage("Ads successfully removed");
    // Buys time on the level, so it raises the timer's event and leaves the wallet alone.
    case Item::TimeSUp:
      return shell::TimerController::timerContinueLevel->Raise();
    case Item::BattlePass:
      RemoveAds();
      inventory->AddCoins(item.amount);
      Prefs::SetString("battlePassBought", "aaa");
      // The stored key outlasts the run, while this switch takes effect now. ItemPurchased raises
      // the refresh event after the grant, so the purchase dialog finds the switch on and closes.
      Constants::battlePassBought = true;
      return;
    // Special offers also end here, so they have to be branched off before Grant, as ItemPurchased
    // does.
    default:
      OutOfRange("itemType", item.itemType);
  }
}

void EconomyManager::AddAmount(const PurchasableItem& item) {
  if (item.itemType == Item::Hints) inventory->AddHints(item.amount);
  if (item.itemType == Item::Skips) inventory->AddSkips(item.amount);
  if (item.itemType != Item::Coins) return;
  inventory->AddCoins(item.amount);
  // Has to follow the credit, because the earlier balance is worked out by subtracting the amount
  // again.
  LogEarnVirtualCurrencyPurchase(item);
}

void EconomyManager::RemoveAds() {
  inventory->adsAreRemoved = true;
  inventory->SaveInventory();
}

void EconomyManager::AddToInventoryFromDialog(Shared<PurchasableItem> item) {
  // For a special offer the rewards are added here, and AddAmount below then does nothing, since
  // it knows only coins, hints and skips.
  if (item->itemType == Item::SpecialOffer) AddRewards(*inventory, SpecialOfferItem::From(item));
  AddAmount(*item);
  TellStoreCredited(*item);
  refreshInventory->Raise();
}

void EconomyManager::AddToInventorySpecialOffer(Shared<SpecialOfferItem> offer) {
  AddRewards(*inventory, offer);
  TellStoreCredited(*offer);
  // Cleared once credited, so the offer isn't left behind as one still to be handed out.
  Constants::specialOfferItemStatic = nullptr;
  refreshInventory->Raise();
}

void EconomyManager::RewardItem(Shared<RewardableItem> item) {
  if (item->rewards.empty()) {
    Log("<color=red>ECONOMY MANAGER REWARD ITEM PRAZNO : </color>");
  } else {
    Log("<color=red>ECONOMY MANAGER REWARD ITEM : {}</color>", item->rewards[0].amount);
  }
  for (const OneReward& reward : item->rewards) {
    // Reported before the reward is added, so the current balance is the previous one that the
    // report asks for. Purchases do it the other way round and subtract.
    if (reward.itemType == OneReward::ItemType::Coins) LogEarnVirtualCurrencyReward(*item);
    // A reward that the wallet can't hold, such as a free spin, is a fault on this path.
    if (!AddReward(*inventory, reward)) OutOfRange("itemType", reward.itemType);
  }
  refreshInventory->Raise();
}

// The ad is started without an item, so the level and the track are kept here until the video has
// been watched. True stands for the free reward doubled, false for the VIP reward.
void EconomyManager::ShowBattlePassVideoFreeReward(int levelId, bool doubleReward) {
  battlePassLevelId = levelId;
  doubleFreeReward = doubleReward;
  if (AdsManager::instance) AdsManager::instance->PlayVideoForItem(nullptr, AdLocation::BattlePass);
}

void EconomyManager::BattlePassRewardedVideoWatched() {
  // Read and cleared in one step, so the doubling can't carry over to a later video.
  const bool doubled = std::exchange(doubleFreeReward, false);
  const char* collected = doubled ? "BattlePassDoubleFreeCollected" : "BattlePassVipCollected";
  // The names must match the cell's claim keys: a doubled reward on level index 4 is stored as
  // BattlePassDoubleFreeCollected4. It is stored before the grant, whose refresh events can then
  // find it.
  Prefs::SetString(collected + std::to_string(battlePassLevelId), "aaa");
  GrantField(battlePassLevelId, !doubled, doubled);
}

void EconomyManager::GrantField(int levelIndex, bool premium, bool doubleFirst) {
  // The index must lie within the table; a cell marked as outside it offers no claim. The entry is
  // copied, so the loop doesn't depend on the table while listeners run.
  const auto field = battlePassRewards->battlePassRewards[levelIndex];
  for (const OneReward& reward : premium ? field.vipRewards : field.freeRewards) {
    // Adds the first reward one extra time and then drops the flag. Free rewards of 20 coins and 1
    // hint therefore pay 40 coins and 1 hint when doubled.
    if (std::exchange(doubleFirst, false)) AddReward(*inventory, reward);
    GiveUserSingleReward(reward);
  }
  refreshInventory->Raise();
}

void EconomyManager::GiveUserSingleReward(const OneReward& reward) {
  AddReward(*inventory, reward);
  // Raised for each reward, so listeners can run several times during one grant and must bear
  // being called with only part of it paid.
  refreshInventory->Raise();
  if (const auto sounds = shell::SoundManager::instance) sounds->PlaySound(shell::SoundItem::Purchase_Coins);
}

void EconomyManager::SpendHint() {
  // With no hints left nothing happens: no count, no event.
  if (!inventory->TryToSpendHints(1)) return;
  if (GameServicesController::instance) GameServicesController::instance->HintUsed();
  ++numberOfHintsOnLevel;
  CheckInventoryForZeroLogs();
  CountForLiveEvent(kLiveHintsKey);
  refreshInventory->Raise();
  // Raised last, so whoever acts on the spent hint finds the balance reduced and the views
  // refreshed.
  spentHint->Raise();
}

// Keeps the same order as SpendHint, but has no per-level count.
void EconomyManager::SpendSkip() {
  if (!inventory->TryToSpendSkips(1)) return;
  if (GameServicesController::instance) GameServicesController::instance->SkipUsed();
  CheckInventoryForZeroLogs();
  CountForLiveEvent(kLiveSkipsKey);
  refreshInventory->Raise();
  spentSkip->Raise();
}

// Only counts the use; nothing is taken from the wallet here.
void EconomyManager::SkipMiniGameUsed() {
  ++numberOfSkipsMGOnLevel;
  CountForLiveEvent(kLiveMiniGameSkipsKey);
}

int EconomyManager::GetNumberOfHintsUsedDuringLiveEvent() const { return Prefs::GetInt(kLiveHintsKey); }
int EconomyManager::GetNumberOfSkipsUsedDuringLiveEvent() const { return Prefs::GetInt(kLiveSkipsKey); }
int EconomyManager::GetNumberOfMinigameSkipsUsedDuringLiveEvent() const { return Prefs::GetInt(kLiveMiniGameSkipsKey); }

void EconomyManager::ResetLiveEventAnalyticsVariables() {
  for (const char* key : {kLiveHintsKey, kLiveSkipsKey, kLiveMiniGameSkipsKey}) Prefs::SetInt(key, 0);
}

void EconomyManager::LogEarnVirtualCurrencyPurchase(const PurchasableItem& item) const {
  const char* source = EqualsIgnoringCase(item.remoteConfigId, "money_pack_video") ? "rewarded_video" : "in_app";
  // The coins are already in the wallet: after 50 added to 100, the balance of 150 less 50 gives
  // the 100 to report.
  LogEarnVirtualCurrency(item.amount, inventory->coinsBalance - item.amount, source, "shop_item");
}

void EconomyManager::LogEarnVirtualCurrencyReward(const RewardableItem& item) const {
  if (item.rewards.empty()) return;
  // The first reward's amount stands for the whole item, and the balance is taken as the one
  // before the credit, so callers must log before adding.
  const int amount = item.rewards[0].amount, balance = inventory->coinsBalance;
  for (const ReportedReward& known : kReportedRewards) {
    // An entry without a fixed amount falls back to the amount itself, so the comparison holds for
    // any reward with its id.
    if (EqualsIgnoringCase(item.remoteConfigId, known.id) && known.onlyAmount.value_or(amount) == amount) {
      return LogEarnVirtualCurrency(amount, balance, known.source, known.placement);
    }
  }
  // Wheel rewards are matched by part of their id, and their source is read at the time of the
  // report. An id that matches nothing is not reported.
  if (Contains(item.remoteConfigId, "spin_reward")) {
    LogEarnVirtualCurrency(amount, balance, *EventLoggingController::daily_reward_free_or_video, "on_daily_reward");
  }
}

void EconomyManager::LogEarnVirtualCurrency(int amount, int previousBalance, std::string_view source,
                                            std::string_view placement) const {
  EventLoggingController::CoinsEarned(amount, previousBalance, source, placement);
}

}  // namespace meta
