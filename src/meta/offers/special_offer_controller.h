#pragma once

#include "game.h"
#include "meta/economy/purchasable_item.h"

namespace meta {

// PENDING: special offers; none is ever active.
class SpecialOfferController : public Component {
 public:
  enum class SpecialOfferOrigin { LevelDone, Shop, MainMenu, GamePlay, Default };

  static inline Ref<SpecialOfferController> instance;

  bool IsStandardPackActive() const { return false; }
  bool IsStarterPackActive() const { return false; }
  bool ShouldShowSpecialOfferDialog() { return false; }
  bool ShouldShowSpecialOfferDialogStarter() { return false; }
  bool ShouldShowSpecialOfferRewardedVideoDialogNonWatchers() { return false; }
  bool ShouldShowSpecialOfferRewardedVideoDialogBackupOffer() { return false; }
  bool ShouldShowSpecialOfferDialogOnLevelDone() { return false; }
  void ZeroCoinsHints() {}

  SpecialOfferOrigin specialOfferOrigin = SpecialOfferOrigin::Default;
  Shared<SpecialOfferItem> s_offer_rv_non_watchers, bckup_rv_offer;
};

}  // namespace meta
