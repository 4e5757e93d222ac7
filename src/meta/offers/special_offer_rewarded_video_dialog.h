#pragma once

#include "game.h"

namespace meta {

class PurchasableItem;

// PENDING: the offer that a video pays for.
class SpecialOfferRewardedVideoDialog : public Component {
 public:
  enum class SpecialOfferRewardedVideoType { Non_watchers, Backup_offer_Level_Done, Backup_offer_GamePlay };

  static inline Static<SpecialOfferRewardedVideoType> rewardedVideoType;
  static inline Ref<SpecialOfferRewardedVideoDialog> instance;

  void RewardedVideoWatched(Shared<PurchasableItem>) {}
};

}  // namespace meta
