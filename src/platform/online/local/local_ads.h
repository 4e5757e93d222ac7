#pragma once

#include "platform/online/ads.h"
#include "platform/online/local/local_service.h"
#include "platform/scene/node.h"

namespace platform {

/// Fills every request with a sample from content/online/adverts/, and reports a nominal earning for each impression.
/// While "ads" is failing or offline nothing loads, and a full-screen advert that is loaded fails to show.
class LocalAds final : public Ads {
 public:
  /// For play scripts that are about something else: banners and interstitials find no advert.
  static inline Static<bool> onlyRewarded;

  /// The sample banner, laid out at that side of the screen; the node "Strip" in it is what shows.
  static Ref<Node> MakeBanner(AdPosition position);

  Future<List<Adapter>> Initialize() override;
  std::shared_ptr<Ad> Load(const Request& request, Listener listener) override;

 private:
  LocalService service{"ads"};
};

}  // namespace platform
