#pragma once

#include "game.h"
#include "meta/economy/purchasable_item.h"
#include "platform/core/date_time.h"

namespace meta {

/// Runs the time-limited offers. A paid pack is active for its `duration`, across launches, and then cools off; buying
/// it does not end it. A video offer lasts until its dialog closes. A record's `active` says whether it is running.
class SpecialOfferController final : public Component {
 public:
  enum class SpecialOfferType { StarterPack, StandardPack, NonWatchers, BckupOffer };
  enum class SpecialOfferOrigin { LevelDone, Shop, MainMenu, GamePlay, Default };

  static void Describe(Type<SpecialOfferController>& type);
  static inline Ref<SpecialOfferController> instance;
  /// Raised only with false, when a pack ends.
  static inline Static<Event<bool, Shared<PurchasableItem>>> specialOfferActivated;

  /// Restores the packs from the store. Once a launch, when the records have their remote values.
  void SetUpSpecialOffer();

  // Starting and ending. A refused activation changes nothing.

  /// The player has no hint and cannot buy one: the starter pack until that has run once, then the standard pack.
  void ZeroCoinsHints();
  void ActivateSpecialOffer(SpecialOfferType type);
  void ActivateStandardPack();
  void ActivateStarterPack();
  void ActivateNonWatchers();
  void ActivateBckupOffer();
  void Cancelled_In_app_Offer() { ActivateBckupOffer(); }
  void ForceActivateSpecialOffer() { Begin(standard); }
  void ForceActivateSpecialOfferStarter() { Begin(starter); }
  void DeactivateSpecialOffer(Shared<PurchasableItem> item);
  void DeactivateNonWatchers() { s_offer_rv_non_watchers->active = false; }
  void DeactivateBckupOffer() { bckup_rv_offer->active = false; }

  bool IsStandardPackActive() const { return standard_pack->active; }
  bool IsStarterPackActive() const { return starterPack->active; }
  /// False for anything but the two packs themselves.
  bool IsSpecialOfferActive(const Shared<PurchasableItem>& item) const;
  /// The time that is left: "01h:02m", "02m:05s", or "00:00:00" when there is none.
  std::string GetDurationOfSpecialOffer(SpecialOfferType type) const;

  // Which dialog is due after a level. A pack's is, once for each activation.

  bool ShouldShowSpecialOfferDialog() const { return IsDialogOwed(standard) && IsStandardPackActive(); }
  bool ShouldShowSpecialOfferDialogStarter() const { return IsDialogOwed(starter) && IsStarterPackActive(); }
  /// Activates the offer when it is due, and asks for its video one level ahead.
  bool ShouldShowSpecialOfferRewardedVideoDialogNonWatchers();
  bool ShouldShowSpecialOfferRewardedVideoDialogBackupOffer() const;
  /// Whether any of them is; it activates nothing.
  bool ShouldShowSpecialOfferDialogOnLevelDone() const;
  /// A pack's dialog has opened.
  void CountDialogShown(SpecialOfferType type);
  /// The backup offer is active, and its video can be played.
  bool IsBackupOfferReady() const;

  /// Set by whoever opens an offer's dialog, and taken by that dialog.
  SpecialOfferOrigin specialOfferOrigin = SpecialOfferOrigin::Default;
  Shared<SpecialOfferItem> standard_pack, s_offer_rv_non_watchers, bckup_rv_offer, starterPack;
  Shared<PurchasableItem> timesUp, timesUpMoney1, timesUpMoney2, timesUpMoney3;  // sold by the countdown's dialogs
  Shared<SpecialOfferItem> starter_offer_1, starter_offer_2, starter_offer_3;

 private:
  /// A paid pack's preference keys and its clock, in local time.
  struct Pack {
    const char *activatedAtKey, *coolOffKey, *activationsKey, *endedKey, *dialogsShownKey;
    DateTime end;
  };

  void Awake() override { instance = this; }
  void Update() override;

  /// The pack's own record, then those that run with it.
  List<Shared<SpecialOfferItem>> RecordsOf(const Pack& pack) const;
  void SetRunning(const Pack& pack, bool running);
  bool MayBegin(const Pack& pack) const;
  void Begin(Pack& pack);
  void End(const Pack& pack);
  void Restore(Pack& pack);
  void ShowButtons(const Pack& pack, bool shown) const;
  void RequestBackupVideo() const;
  bool IsNonWatchersDue() const;
  static bool IsDialogOwed(const Pack& pack);

  Pack standard{"activationTimeSpecialOffer", "SpecialOfferCoolOffTime", "totalSpecialOffersActivated",
                "DeactivateSpecialOffer", "totalSpecialOfferDialogsShown"};
  Pack starter{"activationTimeSpecialOfferStarter", "SpecialOfferCoolOffTimeStarterPack",
               "totalSpecialOffersActivatedStarter", "DeactivateSpecialOfferStarter",
               "totalSpecialOfferDialogsShownStarter"};
  bool allowUpdate = false;  // nothing expires before the restore
};

/// Shows a pack's remaining time in the `Text` beside it, and hides its parent when the pack is not active.
class SpecialOfferTimer final : public Component {
 public:
  enum class SOTimerType { StarterPack, StandardPack };
  static void Describe(Type<SpecialOfferTimer>& type);

  SOTimerType type = SOTimerType::StandardPack;

 private:
  void OnEnable() override;
  void OnDisable() override { CancelAllCalls(); }
  void Tick();
};

}  // namespace meta
