/*
 * Turns sample documents into adverts and tells the caller's listener what becomes of them. Load
 * returns an advert at once, and FinishLoading later settles whether it is filled. Show then puts
 * up a banner strip or a full-screen card, and a click on the strip opens a card too. The load
 * result reaches the listener directly, while the events of showing go through Send.
 */
#include "platform/online/local/local_ads.h"

#include "platform/content/documents.h"
#include "platform/online/local/sample_ad_card.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_rect.h"

namespace platform {
namespace {

using enum AdEvent::Kind;

constexpr int64_t kBannerMicros = 100, kInterstitialMicros = 2'500, kVideoMicros = 10'000;

bool IsRewarded(AdFormat format) { return format == AdFormat::Rewarded || format == AdFormat::RewardedInterstitial; }

// The table follows the numeric order of AdPosition. A value outside it, negative ones included
// because the cast makes them huge, takes the first anchor.
Vec2 AnchorOf(AdPosition position) {
  constexpr Vec2 kAnchors[] = {{0.5f, 1}, {0.5f, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 0}, {0.5f, 0.5f}};
  const auto index = static_cast<size_t>(position);
  return kAnchors[index < std::size(kAnchors) ? index : 0];
}

void Send(const Ads::Listener& listener, AdEvent event) {
  Later([listener, event] { listener(event); });
}

/// The card holds its own copy of the listener, so it reports its end even for an advert that was let go.
void OpenCard(bool rewarded, const Ads::Listener& listener) {
  const Ref<Node> card =
      Instantiate(Document(rewarded ? "online/adverts/video.json" : "online/adverts/interstitial.json"));
  KeepAcrossScenes(*card);
  Send(listener, {Opening});
  card->Get<SampleAdCard>()->closed.Add([=](bool watched) {
    // The reward is sent ahead of Closed, and only for a rewarded card that was watched.
    if (rewarded && watched) Send(listener, {EarnedReward});
    Send(listener, {Closed});
  });
}

class SampleAd : public Ad {
 public:
  SampleAd(Ads::Request request, Ads::Listener listener) : request(std::move(request)), listener(std::move(listener)) {}

  // Being unfilled outranks the status in the message: an empty unit id reports "no advert for
  // this unit" even when the service has failed.
  void FinishLoading(ServiceStatus status) {
    const bool filled = !request.unitId.empty() && (IsRewarded(request.format) || !*LocalAds::onlyRewarded);
    loaded = status == ServiceStatus::Ok && filled;
    listener(loaded ? AdEvent{Loaded} : AdEvent{FailedToLoad, filled ? EnumName(status) : "no advert for this unit"});
  }

 protected:
  const Ads::Request request;
  const Ads::Listener listener;
  bool loaded = false;
};

class FullScreenSample final : public SampleAd {
 public:
  FullScreenSample(Ads::Request request, Ads::Listener listener, const LocalService& service)
      : SampleAd(std::move(request), std::move(listener)), service(service) {}

  // An advert that is not loaded returns without any event. The two refusals below leave it
  // loaded, so a later Show can still succeed.
  void Show() override {
    if (!loaded) return;
    if (SampleAdCard::onScreen) return Send(listener, {FailedToShow, "another advert is on the screen"});
    if (service.Status() != ServiceStatus::Ok) return Send(listener, {FailedToShow, EnumName(service.Status())});
    // One load pays for one showing; the next Show does nothing.
    loaded = false;
    const bool rewarded = IsRewarded(request.format);
    OpenCard(rewarded, listener);
    Send(listener, {.kind = Paid, .valueMicros = rewarded ? kVideoMicros : kInterstitialMicros});
  }

 private:
  // Borrowed from the LocalAds that made the advert, which must therefore still exist when Show
  // runs.
  const LocalService& service;
};

class BannerSample final : public SampleAd {
 public:
  using SampleAd::SampleAd;
  ~BannerSample() override { Destroy(view); }

  // The strip is built once, so hiding and showing it again reports no second Paid.
  void Show() override {
    if (loaded && !view) Build();
    if (view) view->SetActive(true);
  }
  void Hide() override {
    if (view) view->SetActive(false);
  }

 private:
  void Build() {
    view = LocalAds::MakeBanner(request.position);
    // The handler copies the listener and does not capture this, so it never reaches into the
    // banner object.
    view->Find("Strip")->Get<Button>()->onClick.Add([listener = listener] { OpenCard(false, listener); });
    Send(listener, {.kind = Paid, .valueMicros = kBannerMicros});
  }

  Ref<Node> view;
};

}  // namespace

Ref<Node> LocalAds::MakeBanner(AdPosition position) {
  const Ref<Node> view = Instantiate(Document("online/adverts/banner.json"));
  UiRect& rect = *view->Find("Strip")->Get<UiRect>();
  const Vec2 anchor = AnchorOf(position);
  rect.anchorMin = rect.anchorMax = anchor;
  rect.Refit();
  // Shifts the strip inward by half its size at an edge: anchor {0, 1} with a size of 320 by 50
  // gives (160, -25), and the centre anchor gives no shift.
  rect.SetAnchoredPosition((0.5f - anchor) * rect.Size());
  return view;
}

Future<List<Ads::Adapter>> LocalAds::Initialize() {
  return service.Answer([](ServiceStatus status) { return List<Adapter>{{"Samples", status == ServiceStatus::Ok}}; });
}

std::shared_ptr<Ad> LocalAds::Load(const Request& request, Listener listener) {
  std::shared_ptr<SampleAd> ad;
  if (request.format == AdFormat::Banner) {
    ad = std::make_shared<BannerSample>(request, std::move(listener));
  } else {
    ad = std::make_shared<FullScreenSample>(request, std::move(listener), service);
  }
  // Holding the advert weakly means that one let go before the answer is never finished and its
  // listener hears nothing.
  service.Answer([](ServiceStatus status) { return status; }).Then([wanted = std::weak_ptr(ad)](ServiceStatus status) {
    if (const auto still = wanted.lock()) still->FinishLoading(status);
  });
  return ad;
}

}  // namespace platform
