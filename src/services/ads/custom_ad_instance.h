// The wrappers between an ad unit and the advert service, one kind for each type of unit.
#pragma once

#include "game.h"
#include "platform/online/ads.h"

namespace services {

class AdUnitId;

/// By itself it loads nothing, and so never becomes ready.
class CustomAdInstance : public Component {
 public:
  virtual void Load(AdUnitId& unit);
  virtual void Show() {}
  virtual void Hide() {}

 protected:
  void AdLoaded();
  void AdShown();
  void AdClosed();

  AdUnitId* adUnit = nullptr;  // records last as long as the launch
};

/// Keeps the service's callbacks off the game's logic: each is only noted, and acted on once in the next frame.
class DeferredAdInstance : public CustomAdInstance {
 public:
  void Load(AdUnitId& unit) override;
  void Show() override;
  void Hide() override;

 protected:
  explicit DeferredAdInstance(AdFormat format) : format(format) {}

 private:
  void Update() override;
  void Request();
  void Handle(const AdEvent& event);

  const AdFormat format;
  std::shared_ptr<Ad> ad;
  std::map<AdEvent::Kind, AdEvent> noted;  // in the order of handling: a reward before its close
};

/// Loaded hidden. Once the player has opened and closed it, a new one is requested after a second.
class CustomAdMobBannerInstance final : public DeferredAdInstance {
 public:
  CustomAdMobBannerInstance() : DeferredAdInstance(AdFormat::Banner) {}
};

/// The next one is requested as it closes.
class CustomAdMobInterstitialInstance final : public DeferredAdInstance {
 public:
  CustomAdMobInterstitialInstance() : DeferredAdInstance(AdFormat::Interstitial) {}
};

/// The next one is requested a second after it closes.
class CustomAdMobRewardedInstance final : public DeferredAdInstance {
 public:
  CustomAdMobRewardedInstance() : DeferredAdInstance(AdFormat::Rewarded) {}
};

/// Acts inside the service's callbacks, reports no earnings and never reloads by itself.
class CustomAdMobRewardedInterstitialInstance final : public CustomAdInstance {
 public:
  void Load(AdUnitId& unit) override;
  void Show() override;

 private:
  void Handle(const AdEvent& event);

  std::shared_ptr<Ad> ad;
};

/// Asks nothing of the service; a host application would tell it what happened, by these names.
class CustomAdMobAppOpenInstance final : public CustomAdInstance {
 public:
  static void Describe(Type<CustomAdMobAppOpenInstance>& type);

  void AdDidLoad(std::string_view /*message*/) { AdLoaded(); }
  void AdWasShown(std::string_view /*message*/) { AdShown(); }
  void AdWasClosed(std::string_view /*message*/) { AdClosed(); }
};

class CustomAdMobNativeBannerInstance final : public CustomAdInstance {};
class CustomAdMobNativeInterstitialInstance final : public CustomAdInstance {};

/// Does nothing. A scene may carry it.
class FixGoogleAds final : public Component {
 public:
  static void Describe(Type<FixGoogleAds>& type);
};

}  // namespace services
