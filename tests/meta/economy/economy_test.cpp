/*
 * Follows coins, hints and skips through buying, rewards, spending and storage, using an economy
 * manager built in a scene and a recorder in place of real analytics. Items are written as JSON
 * and loaded the way records are, then handed to the manager. The results are read back from
 * stored preferences through a separate inventory, so the balances checked are those that were
 * saved. The sums start from a new wallet of 100 coins, 1 hint and 1 skip.
 */
#include "meta/backend/cloud_backend_controller.h"
#include "meta/economy/economy_manager.h"
#include "platform/storage/prefs.h"
#include "platform/text/text.h"
#include "room/constants.h"
#include "support/recorded_analytics.h"
#include "support/scene_test.h"

namespace meta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Balances = std::array<int, 3>;

// Fails the test if the JSON does not load, so a mistyped record is not mistaken for an item with
// default values.
template <class T>
Shared<T> Record(std::string_view json) {
  const auto record = MakeShared<T>();
  EXPECT_TRUE(record->LoadFromJson(json));
  return record;
}

class EconomyTest : public SceneTest {
 protected:
  EconomyTest() { CloudBackendController::firebaseLogEnabled = true; }

  /// Coins, hints and skips as the next launch would find them.
  static Balances Stored() {
    // Loaded into an inventory of its own, so a change made in memory but not saved would show up
    // as a difference.
    UserInventory stored;
    stored.LoadStored();
    return {stored.coinsBalance, stored.hintsBalance, stored.skipsBalance};
  }

  // These members are initialised in the order they are declared: the recorder is installed before
  // the scene is built, and the wallet is taken from the finished manager.
  RecordedAnalytics& sent = RecordedAnalytics::Installed();
  EconomyManager& economy = *Build(R"({"EventLoggingController": {}, "EconomyManager": {}})")->Get<EconomyManager>();
  UserInventory& wallet = *economy.inventory;
};

TEST_F(EconomyTest, RemoteDefaultsShapeOnlyAWalletThatWasNeverStored) {
  const auto backend = Build(R"({"CloudBackendController": {}})")->Get<CloudBackendController>();
  backend->remoteDataFetched = true;
  // The first pass stores a wallet with 7 coins, and the second finds it and ignores the default
  // of 8. Hints and skips are absent from the defaults and keep their own value of 1.
  for (const char* defaults : {R"({"coinsBalance":7,"other":1})", R"({"coinsBalance":8})"}) {
    backend->userInventoryDefaultsJson = defaults;
    wallet.LoadInventory();
    EXPECT_THAT(
        Prefs::GetString("LocalUserInventory"),
        testing::StartsWith(R"({"coinsBalance":7,"hintsBalance":1,"skipsBalance":1,"adsAreRemoved":false,"sec)"));
  }
  // One unreadable field rejects the whole record: the coins stay at the 7 held in memory, neither
  // the stored 9 nor the current default of 8.
  Prefs::SetString("LocalUserInventory", R"({"coinsBalance":9,"hintsBalance":"many"})");
  wallet.LoadInventory();
  EXPECT_EQ(wallet.coinsBalance, 7);
}

TEST_F(EconomyTest, AStoredOrSavedWalletKeepsItsBalancesAndReadsOneBelowZeroAsNone) {
  // The missing skips balance reads as its default of 1, while the negative hints balance reads as
  // 0.
  Prefs::SetString("LocalUserInventory", R"({"coinsBalance":5000,"hintsBalance":-50})");
  EXPECT_EQ(Stored(), (Balances{5000, 0, 1}));

  UserInventory saved{.coinsBalance = 1, .hintsBalance = 1, .skipsBalance = 1};
  EXPECT_TRUE(
      saved.LoadFromJson(R"({"coinsBalance":-1,"hintsBalance":7,"skipsBalance":-2147483648,"secondsInGame":-3})"));
  EXPECT_EQ((Balances{saved.coinsBalance, saved.hintsBalance, saved.skipsBalance}), (Balances{0, 7, 0}));
  EXPECT_EQ(saved.secondsInGame, 0);
  // A load that fails returns false and leaves the inventory as it was, so the hints are still 7.
  EXPECT_FALSE(saved.LoadFromJson(R"({"coinsBalance":-1,"hintsBalance":"many"})"));
  EXPECT_EQ(saved.hintsBalance, 7);
}

TEST_F(EconomyTest, CoinsBuyExactlyWhatTheyCover) {
  // At 101 the pack costs one coin more than the wallet holds. At 100 it empties the coins and
  // raises the hints from 1 to 4.
  const auto pack = Record<PurchasableItem>(R"({"itemType":1,"purchaseType":1,"amount":3,"priceInCoins":101})");
  EXPECT_FALSE(economy.PurchaseItem(pack));
  EXPECT_THAT(sent.Take(), ElementsAre("shop_not_enough_coins_click"));
  pack->priceInCoins = 100;
  EXPECT_TRUE(economy.PurchaseItem(pack));
  EXPECT_EQ(Stored(), (Balances{0, 4, 1}));
  EXPECT_EQ(sent.last["spend_virtual_currency"]["previous_coins_balance"], Json(100));
  EXPECT_EQ(sent.last["spend_virtual_currency"]["level_name"], Json("Office_"));
  // Counts purchases, not units: a pack of 3 hints adds 1.
  EXPECT_EQ(Prefs::GetInt("totalHintsSkipsBought"), 1);
}

TEST_F(EconomyTest, StorePacksAndOffersWaitForTheirDialogs) {
  economy.ItemPurchased(Record<PurchasableItem>(R"({"amount":500})"));
  EXPECT_EQ((*room::Constants::purchasableItemStatic)->amount, 500);
  // A bought offer is held like a store pack and displaces it, and the wallet stays unchanged
  // until the offer is added below.
  economy.ItemPurchased(Record<SpecialOfferItem>(
      R"({"itemType":3,"removeAds":true,"rewards":[{"itemType":2,"amount":4},{"itemType":3}]})"));
  EXPECT_FALSE(*room::Constants::purchasableItemStatic);
  EXPECT_EQ(Stored(), (Balances{100, 1, 1}));

  economy.AddToInventorySpecialOffer(*room::Constants::specialOfferItemStatic);
  // A pack paid for by a video is credited at once, with no dialog to wait for: 100 + 25 coins.
  // The 5 skips are the offer's 4 on top of the first one.
  economy.ItemPurchased(
      Record<PurchasableItem>(R"({"remoteConfigId":"Money_Pack_Video","purchaseType":2,"amount":25})"));
  EXPECT_EQ(Stored(), (Balances{125, 1, 5}));
  EXPECT_TRUE(wallet.adsAreRemoved);
  EXPECT_EQ(sent.last["earn_virtual_currency"]["source"], Json("rewarded_video"));
  EXPECT_EQ(sent.last["earn_virtual_currency"]["previous_coins_balance"], Json(100));
}

TEST_F(EconomyTest, RewardsAreReportedByTheirIdAndAmount) {
  // The source depends on both id and amount: a level reward of 30 is free, 60 comes from a video
  // and 45 has no source. The level id matches in either case of letters, while the spin id must
  // match exactly.
  const std::tuple<const char*, int, Json> cases[] = {{"level_finished_reward", 30, "free"},
                                                      {"LEVEL_finished_reward", 60, "rewarded_video"},
                                                      {"level_finished_reward", 45, {}},
                                                      {"spin_reward_3", 5, "free"},
                                                      {"Spin_Reward_3", 5, {}}};
  for (const auto& [id, amount, source] : cases) {
    // Emptied for each case, so a reward that reports nothing is not checked against the report of
    // the one before.
    sent.last.clear();
    economy.RewardItem(MakeShared(RewardableItem{.remoteConfigId = id, .rewards = {{.amount = amount}}}));
    EXPECT_EQ(sent.last["earn_virtual_currency"]["source"], source) << id << " " << amount;
  }
  // Rewards without a source are paid too: 100 + 30 + 60 + 45 + 5 + 5 = 245.
  EXPECT_EQ(Stored(), (Balances{245, 1, 1}));
}

TEST_F(EconomyTest, SpendingIsAnnouncedCountedAndReportedWhenEmpty) {
  int refreshes = 0;
  EconomyManager::refreshInventory->Add([&] { ++refreshes; });
  Prefs::SetString("databaseKey", "table");
  wallet.hintsBalance = 5;
  economy.SpendSkip();
  // The single skip is already gone, so this call neither announces nor counts. The 3 refreshes
  // come from one skip and two hints.
  economy.SpendSkip();
  EXPECT_THAT(sent.Take(), IsEmpty());  // the main service's report needs a level
  economy.SpendHint();
  economy.SpendHint();
  EXPECT_THAT(sent.Take(), ElementsAre("A:skip_zero_2"));
  EXPECT_EQ(refreshes, 3);
  EXPECT_EQ(economy.GetNumberOfHintsUsedDuringLiveEvent(), 2);
  EXPECT_EQ(economy.GetNumberOfSkipsUsedDuringLiveEvent(), 1);
}

TEST_F(EconomyTest, OnlyAWatchedVideoDoublesAndOnlyTheFirstReward) {
  economy.battlePassRewards =
      Record<BattlePassRewards>(R"({"battlePassRewards":[{"freeRewards":[{"amount":50},{"itemType":1,"amount":1}]}]})");
  // Showing the video offer alone doubles nothing: the field then pays 50 coins and 1 hint. After
  // a watched video it pays 100 coins and still 1 hint.
  economy.ShowBattlePassVideoFreeReward(0, true);
  economy.RewardBattlePassField(0, false);
  EXPECT_EQ(Stored(), (Balances{150, 2, 1}));
  economy.ShowBattlePassVideoFreeReward(0, true);
  economy.BattlePassRewardedVideoWatched();
  EXPECT_EQ(Stored(), (Balances{250, 3, 1}));
  EXPECT_TRUE(Prefs::Has("BattlePassDoubleFreeCollected0"));
}

TEST_F(EconomyTest, AnOfferIsReadAndWrittenWholeThroughItsBase) {
  const Shared<PurchasableItem> offer =
      Record<SpecialOfferItem>(R"({"amount":2,"rewards":[{"amount":1},{"amount":2}]})");
  // Loading through the base pointer still reaches the offer's own fields. The list of rewards is
  // replaced, not extended, and the amount, which this text omits, stays 2.
  offer->LoadFromJson(R"({"rewards":[{"itemType":2,"amount":9}]})");
  const Json json = Json::Parse(offer->GetJson());
  EXPECT_EQ(json.Members().front().first, "remoteConfigId");
  EXPECT_EQ(json["amount"], Json(2));
  ASSERT_EQ(json["rewards"].Items().size(), 1u);
  EXPECT_EQ(json["rewards"].Items()[0]["itemType"], Json(2));
}

TEST_F(EconomyTest, ALabelCountsInShrinkingSteps) {
  wallet.coinsBalance = 0;
  const auto label = Build(R"({"Text": {}, "TrackInventoryBalance": {"prefix": "x"}})")->Get<Text>();
  // Lets the label settle at 0 first, so that the count starts from there.
  RunTicks();
  wallet.AddCoins(1250);
  economy.RefreshInventoryAfterSave();
  // The step shrinks with what is left to count: 500 at first, 100 with 750 left, and 10 with 450
  // left.
  for (const char* shown : {"x500", "x600", "x700", "x800", "x810"}) {
    RunTicks();
    EXPECT_EQ(label->text, shown);
  }
  RunSeconds(2);
  EXPECT_EQ(label->text, "x1250");
}

}  // namespace
}  // namespace meta
