#pragma once

#include "platform/online/ad_position.h"
#include "platform/online/service.h"
#include "platform/scene/future.h"

namespace platform {

enum class AdFormat { Banner, Interstitial, Rewarded, RewardedInterstitial };

/// What became of an advert. It always comes at the beginning of a later tick.
struct AdEvent {
  /// A banner opens when it is tapped. A reward comes before its close.
  enum class Kind { Loaded, FailedToLoad, Opening, FailedToShow, EarnedReward, Closed, Paid };

  Kind kind;
  std::string error;        // of a failure
  int64_t valueMicros = 0;  // what was paid, in millionths of a US dollar
};

/// One requested advert. Letting go of it removes a banner and ends its events, but a full-screen advert that is on
/// the screen runs to its end and still reports it.
class Ad {
 public:
  virtual ~Ad() = default;

  /// Does nothing unless it is loaded. A full-screen advert shows once.
  virtual void Show() {}
  /// Only a banner can be hidden, which is how it starts.
  virtual void Hide() {}
};

/// The advert service.
class Ads : public Service<Ads> {
 public:
  struct Adapter {
    std::string name;
    bool ready = false;
  };
  struct Request {
    AdFormat format;
    std::string unitId;
    AdPosition position = AdPosition::Top;
  };
  using Listener = std::function<void(const AdEvent&)>;

  /// Answers with the state of each network that may fill a request.
  virtual Future<List<Adapter>> Initialize() { return Future<List<Adapter>>::Of({}); }
  virtual std::shared_ptr<Ad> Load(const Request&, Listener listener) {
    Later([listener] { listener({AdEvent::Kind::FailedToLoad, "there is no advert service"}); });
    return std::make_shared<Ad>();
  }
};

}  // namespace platform
