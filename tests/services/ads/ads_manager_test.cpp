/*
 * Runs the advert manager against a scripted service that records what is requested and shown and
 * leaves later events to the tests. Units and placements are added before StartUp, because that is
 * when the manager picks what to load early. A test then asks for a video or an interstitial,
 * reports the events a real service would send, and checks the wallet, the recorded impressions
 * and whether an advert is ready.
 */
#include "services/ads/ads_manager.h"

#include "meta/economy/economy_manager.h"
#include "platform/online/ads.h"
#include "room/constants.h"
#include "services/analytics/user_earnings_controller.h"
#include "support/scene_test.h"

namespace services {
namespace {

using enum AdEvent::Kind;
using enum AdPlacementSettings::Location;
using AdType = AdUnitId::AdType;
using meta::PurchasableItem;
using ::testing::ElementsAre;

/// Loads everything, and leaves every other event to the test.
class ScriptedAds final : public Ads {
 public:
  std::shared_ptr<Ad> Load(const Request& request, Listener listener) override {
    requested.push_back(request.unitId);
    // A reload replaces the listener of its unit, so reported events reach the newest advert.
    listeners[request.unitId] = listener;
    // The answer comes after Load has returned, when the caller can already hold the advert. The
    // result is copied now, so a later change of loadResult affects later loads alone.
    Later([listener, kind = loadResult] { listener({kind}); });
    return std::make_shared<ScriptedAd>(shown, request.unitId);
  }

  List<std::string> requested, shown;
  std::map<std::string, Listener> listeners;
  AdEvent::Kind loadResult = Loaded;

 private:
  struct ScriptedAd final : Ad {
    ScriptedAd(List<std::string>& shown, std::string id) : shown(shown), id(std::move(id)) {}
    void Show() override { shown.push_back(id); }
    // Refers to the service's own list, so the service must outlive its adverts.
    List<std::string>& shown;
    std::string id;
  };
};

class AdsManagerTest : public SceneTest {
 protected:
  AdsManagerTest() {
    // Installed before the manager is built, so that the manager can't start on another service.
    // It is also what makes the cast in Service valid.
    Ads::Install(std::make_unique<ScriptedAds>());
    Build(R"({"AdsManager": {}, "EconomyManager": {"removedLocations": ["LevelComplete", "ShopItemHints"]}})");
  }

  static AdsManager& Manager() { return *AdsManager::instance; }
  static ScriptedAds& Service() { return static_cast<ScriptedAds&>(Ads::Get()); }
  static meta::UserInventory& Wallet() { return *meta::EconomyManager::instance->inventory; }

  static Shared<AdUnitId> AddUnit(std::string id, AdType type) {
    Manager().adUnits.push_back(MakeShared<AdUnitId>());
    const auto unit = Manager().adUnits.back();
    unit->isEnabled = true;
    unit->adType = type;
    // Requests arrive under this id, so it is the name that the expectations and Report use.
    unit->adUnitIdAndroid = std::move(id);
    return unit;
  }
  static Shared<AdPlacementSettings> Place(AdsManager::Location location, List<Shared<AdUnitId>> units) {
    Manager().adPlacements.push_back(MakeShared<AdPlacementSettings>({.adUnitIds = units, .location = location}));
    return Manager().adPlacements.back();
  }
  static void StartUp() {
    Manager().InitializeAds();
    RunSeconds(3);
  }
  // The events arrive back to back and ticks run after the last one. A unit that was never
  // requested has no listener, and at() throws.
  static void Report(const std::string& unit, const List<AdEvent>& events) {
    for (const AdEvent& event : events) Service().listeners.at(unit)(event);
    RunTicks();
  }
  static Shared<PurchasableItem> VideoPack(PurchasableItem::ItemType type, int amount) {
    const auto item = MakeShared<PurchasableItem>();
    item->itemType = type;
    item->purchaseType = PurchasableItem::PurchaseType::ForVideo;
    item->amount = amount;
    return item;
  }
};

// The video at LevelEnd, the interstitial and the other provider's unit are not loaded early, and
// a placement without units must cause no trouble.
TEST_F(AdsManagerTest, StartUpRunsOnceAndLoadsOnlyWhatIsWantedEarly) {
  Place(LevelEnd, {AddUnit("double", AdType::RewardedVideo)});
  Place(LevelComplete, {AddUnit("between", AdType::Interstitial)});
  Place(SpinAgain, {AddUnit("spin", AdType::RewardedVideo)});
  Place(GameScreen, {AddUnit("banner", AdType::Banner)});
  Place(ShopItemHints, {});
  const auto foreign = AddUnit("foreign", AdType::RewardedVideo);
  foreign->adProvider = AdUnitId::AdProvider::Anzu;
  Place(ShopItemCoins, {foreign});

  room::Constants::tutorialActive = true;
  // StartUp initialises again; the second call must not request anything twice.
  Manager().InitializeAds();
  StartUp();
  EXPECT_THAT(Service().requested, ElementsAre("banner", "spin"));
  EXPECT_FALSE(foreign->isEnabled);

  room::Constants::tutorialActive = false;
  // With the tutorial over, an explicit request does load the interstitial that start-up left out.
  Manager().LoadInterstitial(LevelComplete);
  EXPECT_EQ(Service().requested.back(), "between");
}

// Both placements share one unit and both packs are asked for before the video opens. The later
// request wins: two hints are paid and no skips.
TEST_F(AdsManagerTest, ARewardPaysTheLatestRequestOnceAndBeforeItsClose) {
  const auto unit = AddUnit("video", AdType::RewardedVideo);
  Place(ShopItemSkips, {unit});
  const auto hints = Place(ShopItemHints, {unit});
  StartUp();
  float earned = 0;
  UserEarningsController::addNewUserEarningsEvent->Add([&](float dollars, bool) { earned += dollars; });
  // The reward is announced before the impression is recorded, so the list must still be empty
  // here.
  Manager().rewardedVideoWatched.Add([&] { EXPECT_TRUE(hints->timesWhenShown.empty()); });

  Manager().PlayVideoForItem(VideoPack(PurchasableItem::ItemType::Skips, 5), ShopItemSkips);
  Manager().PlayVideoForItem(VideoPack(PurchasableItem::ItemType::Hints, 2), ShopItemHints);
  // A copy, since Wallet refers to the live inventory that the reward changes.
  const meta::UserInventory before = Wallet();
  // The reward comes after the close and still pays, while its repeat pays nothing. 2500 micros
  // are 0.0025 dollars.
  Report("video", {{Opening}, {Closed}, {EarnedReward}, {EarnedReward}, {.kind = Paid, .valueMicros = 2500}});
  EXPECT_EQ(Wallet().hintsBalance, before.hintsBalance + 2);
  EXPECT_EQ(Wallet().skipsBalance, before.skipsBalance);
  EXPECT_EQ(hints->timesWhenShown.Count(), 1);
  EXPECT_FLOAT_EQ(earned, 0.0025f);

  EXPECT_FALSE(Manager().IsRewardedVideoReady(ShopItemHints));
  // The shown video is used up, and its successor loads about a second after the close.
  RunSeconds(1.1f);
  EXPECT_TRUE(Manager().IsRewardedVideoReady(ShopItemHints));
}

TEST_F(AdsManagerTest, AFailedReloadIsTriedAgainEvenIfItReplacedALoadedVideo) {
  Place(SpinAgain, {AddUnit("video", AdType::RewardedVideo)});
  StartUp();
  Manager().PlayVideoForItem({}, SpinAgain);
  Report("video", {{Opening}});
  // Loads a replacement while the first video is still showing, with the service still answering
  // Loaded.
  Manager().RequestVideo(SpinAgain);
  Report("video", {{Closed}});
  // Set after the close and before the delayed reload, so that reload fails after taking the place
  // of the loaded video. The unit must then be free to load again, or the request below would do
  // nothing.
  Service().loadResult = FailedToLoad;
  RunSeconds(1.1f);
  EXPECT_FALSE(Manager().IsRewardedVideoReady(SpinAgain));

  Service().loadResult = Loaded;
  Manager().RequestVideo(SpinAgain);
  RunTicks();
  EXPECT_TRUE(Manager().IsRewardedVideoReady(SpinAgain));
}

// Both locations are listed in removedLocations, yet the removal stops the interstitial and lets
// the video play.
TEST_F(AdsManagerTest, RemovedAdsStopInterstitialsButNotVideos) {
  Place(LevelComplete, {AddUnit("between", AdType::Interstitial)});
  Place(ShopItemHints, {AddUnit("video", AdType::RewardedVideo)});
  StartUp();
  Wallet().adsAreRemoved = true;
  EXPECT_FALSE(Manager().IsInterstitialAvailable(LevelComplete));
  Manager().ShowInterstitial(LevelComplete);
  Manager().PlayVideoForItem({}, ShopItemHints);
  EXPECT_THAT(Service().shown, ElementsAre("video"));
}

// Coming first matters only once the native unit is ready: until then the standard advert is
// shown. Afterwards the call returns false and the service shows nothing more.
TEST_F(AdsManagerTest, AReadyNativeUnitThatComesFirstTakesTheImpression) {
  const auto native = AddUnit("native", AdType::NativeInterstitial);
  native->isNative = true;
  const auto pair = Place(LevelComplete, {AddUnit("standard", AdType::Interstitial), native});
  StartUp();
  pair->nativeIsFirst = true;
  EXPECT_TRUE(pair->TryAndShowInterstitial());
  native->isReady = true;
  EXPECT_FALSE(pair->TryAndShowInterstitial());
  EXPECT_THAT(Service().shown, ElementsAre("standard"));
}

TEST_F(AdsManagerTest, RemoteValuesKeepALoadedAdvert) {
  const auto unit = AddUnit("video", AdType::RewardedVideo);
  Place(SpinAgain, {unit});
  // Taken before the advert loads, so reading it back would lose the loaded state if that were
  // part of the remote values.
  const std::string beforeLoading = unit->GetJson();
  StartUp();
  unit->LoadFromJson(beforeLoading);
  EXPECT_TRUE(Manager().IsRewardedVideoReady(SpinAgain));
}

TEST_F(AdsManagerTest, ARewardedInterstitialActsAtOnceAndIsNotReloaded) {
  const auto unit = AddUnit("both", AdType::RewardedInterstitial);
  const auto placement = Place(MainMenu, {unit});
  StartUp();
  Manager().RequestVideo(MainMenu);
  RunTicks();
  Manager().ShowRewardedInterstitial(MainMenu);
  // Sent without Report and its ticks, because the impression must be counted during the events
  // themselves. The two seconds below would be enough for the reload of an ordinary rewarded
  // video.
  for (const auto kind : {Opening, EarnedReward, Closed}) Service().listeners.at("both")({kind});
  EXPECT_EQ(placement->timesWhenShown.Count(), 1);
  RunSeconds(2);
  EXPECT_FALSE(unit->HasAdReady());
}

}  // namespace
}  // namespace services
