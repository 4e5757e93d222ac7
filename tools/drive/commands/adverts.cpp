// The sample adverts.
#include "platform/audio/mixer.h"
#include "platform/online/local/local_ads.h"
#include "platform/online/local/sample_ad_card.h"
#include "session.h"

namespace drive {
namespace {

constexpr double kLongestAdvert = 10;

bool allAdverts = false;

// The text tells what is on the screen now, whichever state was wanted, so a failed wait can
// report it.
Finding IsAdvertUp(bool wanted) {
  const bool up = bool(SampleAdCard::onScreen);
  return {up == wanted, up ? "an advert fills the screen" : "no advert fills the screen"};
}

}  // namespace

// Applies the kept choice at each launch, so a command given before the game runs still takes
// effect.
AT_LAUNCH() { LocalAds::onlyRewarded = !allAdverts; }

COMMAND("adverts", "all|videos", "whether banners and interstitials load too; unless a script says so, they do not") {
  allAdverts = args.Choice<bool>({{"all", true}, {"videos", false}});
  if (session.IsRunning()) LocalAds::onlyRewarded = !allAdverts;
}

COMMAND("watch-advert", "", "waits for a full-screen advert and sits through it") {
  // The advert must be seen first: waiting only for its absence would succeed at once, before it
  // came up. Each wait has its own limit.
  session.WaitUntil(kLongestAdvert, [] { return IsAdvertUp(true); });
  session.WaitUntil(kLongestAdvert, [] { return IsAdvertUp(false); });
  session.Tick();  // in which the game hears of it
}

CONDITION("advert", "", "an advert fills the screen") { return IsAdvertUp(true); }

CONDITION("muted", "", "all sound is silenced, as during an advert") {
  return {*Mixer::muted, *Mixer::muted ? "sound is muted" : "sound is not muted"};
}

}  // namespace drive
