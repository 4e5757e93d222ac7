/*
 * Keeps time for two paid packs and switches two video offers on and off. A pack is a set of
 * preference keys plus an end time: MayBegin decides on a start, Begin stores it, and End closes
 * it once Update finds the time past. At launch SetUpSpecialOffer rebuilds the packs from the
 * preferences, and Update ends nothing before that. What is due after a level is worked out from
 * the same counters, and the timer component at the end polls the controller for its text.
 */
#include "meta/offers/special_offer_controller.h"

#include "platform/storage/prefs.h"
#include "platform/text/text.h"
#include "room/constants.h"
#include "room/levels/level_order.h"
#include "services/ads/ads_manager.h"
#include "shell/screens/gameplay_screen.h"
#include "shell/screens/main_menu_screen.h"

namespace meta {
namespace {

using room::Constants;
using room::LevelOrder;
using services::AdsManager;
using Location = AdsManager::Location;

// Only the presence of this key is read, so its value does not matter. The forced start goes
// straight to Begin and does not set it.
constexpr const char* kStarterHasRun = "zero_event_count";
// Holds a date, but only its presence is tested here: once it is written, the offer is not
// activated again.
constexpr const char* kNonWatchersActivatedAt = "timeOfActivationSO_rv_non_w";

// The index counts from 0, so index 4 is level 5, the same scale as `activateOnLevel`. The order
// is dereferenced unchecked; callers test LevelOrder::instance first.
int LevelNumber() { return LevelOrder::instance->startedLevelIndex + 1; }

// Without an ads manager no video counts as ready, so the video offers are held back.
bool IsVideoReady(Location location) {
  return AdsManager::instance && AdsManager::instance->IsRewardedVideoReady(location);
}

void RequestUnlessReady(Location location) {
  if (AdsManager::instance && !IsVideoReady(location)) AdsManager::instance->RequestVideo(location);
}

// An empty result means that there is no usable date: Restore then takes the pack as never
// started, and MayBegin sees no cool-off.
std::optional<DateTime> StoredOfferDate(const char* key) { return DateTime::FromSerialText(Prefs::GetString(key)); }

void RefreshMenu() {
  if (const auto menu = shell::MainMenuScreen::instance) menu->RefreshSpecialOffer();
}

}  // namespace

REGISTER(SpecialOfferController) {
  FIELDS(standard_pack, s_offer_rv_non_watchers, bckup_rv_offer, starterPack, timesUp, timesUpMoney1, timesUpMoney2,
         timesUpMoney3, starter_offer_1, starter_offer_2, starter_offer_3);
  OPERATIONS(ForceActivateSpecialOffer, ForceActivateSpecialOfferStarter, DeactivateNonWatchers, DeactivateBckupOffer,
             Cancelled_In_app_Offer);
}

// The pack is recognised by its address, so pass the member itself; a copy of `standard` would be
// taken for the starter pack. Element 0 carries the duration and the limits for the whole pack,
// and the others only share its `active` state.
List<Shared<SpecialOfferItem>> SpecialOfferController::RecordsOf(const Pack& pack) const {
  if (&pack == &standard) return {standard_pack};
  return {starterPack, starter_offer_1, starter_offer_2, starter_offer_3};
}

void SpecialOfferController::SetRunning(const Pack& pack, bool running) {
  for (const auto& record : RecordsOf(pack)) record->active = running;
}

void SpecialOfferController::SetUpSpecialOffer() {
  // The starter pack comes first because the standard one is restored only when the starter pack
  // is not running. Video offers are not carried over from an earlier launch.
  Restore(starter);
  standard_pack->active = false;
  if (!IsStarterPackActive()) Restore(standard);
  s_offer_rv_non_watchers->active = bckup_rv_offer->active = false;
  allowUpdate = true;
}

// Time goes on while the game is closed. With a duration of 7200 and a start at 10:00, the end is
// 12:00: a launch at 11:30 finds half an hour left, and one at 12:30 sets the pack inactive
// without raising the event. The end key stops a pack that was already ended from coming back.
void SpecialOfferController::Restore(Pack& pack) {
  const auto activatedAt = StoredOfferDate(pack.activatedAtKey);
  if (!activatedAt || Prefs::Has(pack.endedKey)) return;
  pack.end = *activatedAt + TimeSpan::FromSeconds(RecordsOf(pack)[0]->duration);
  SetRunning(pack, DateTime::Now() < pack.end);
  RefreshMenu();
}

void SpecialOfferController::ZeroCoinsHints() {
  ActivateSpecialOffer(Prefs::Has(kStarterHasRun) ? SpecialOfferType::StandardPack : SpecialOfferType::StarterPack);
}

void SpecialOfferController::ActivateSpecialOffer(SpecialOfferType type) {
  switch (type) {
    case SpecialOfferType::StarterPack:
      return ActivateStarterPack();
    case SpecialOfferType::StandardPack:
      return ActivateStandardPack();
    case SpecialOfferType::NonWatchers:
      return ActivateNonWatchers();
    case SpecialOfferType::BckupOffer:
      return ActivateBckupOffer();
  }
}

void SpecialOfferController::ActivateStandardPack() {
  if (IsStarterPackActive() || !MayBegin(standard)) return;
  Begin(standard);
  // Asked for as the pack starts, so that the video has time to load before a declined pack leads
  // to the backup offer.
  RequestBackupVideo();
}

void SpecialOfferController::ActivateStarterPack() {
  if (!MayBegin(starter)) return;
  Prefs::SetString(kStarterHasRun, "asd");
  Begin(starter);
  RequestBackupVideo();
}

void SpecialOfferController::ActivateNonWatchers() {
  SpecialOfferItem& offer = *s_offer_rv_non_watchers;
  if (!offer.enabled || offer.active || Prefs::Has(kNonWatchersActivatedAt)) return;
  Prefs::SetString(kNonWatchersActivatedAt, DateTime::Now().SerialText());
  offer.active = true;
}

void SpecialOfferController::ActivateBckupOffer() {
  // With this setting on, one watched video is enough to rule the backup offer out.
  if (*Constants::bckup_offer_only_for_non_watchers && Prefs::GetInt("rewarded_videos_watched") != 0) return;
  if (bckup_rv_offer->enabled) bckup_rv_offer->active = true;
}

// Refuses a pack that is running, cooling off, used up or too early. With `maxActivationCount` 3,
// a stored count of 2 still allows a start and 3 does not. Where there is no level order, the
// level condition counts as met.
bool SpecialOfferController::MayBegin(const Pack& pack) const {
  const auto record = RecordsOf(pack)[0];
  const auto forbiddenUntil = StoredOfferDate(pack.coolOffKey);
  if (record->active || (forbiddenUntil && DateTime::Now() < *forbiddenUntil)) return false;
  if (Prefs::GetInt(pack.activationsKey) >= record->maxActivationCount) return false;
  return !LevelOrder::instance || LevelNumber() >= record->activateOnLevel;
}

// Checks nothing itself, which is how the forced starts get past MayBegin. Start, cool-off and
// count are all stored at once, so they hold even if the game is closed while the pack runs.
void SpecialOfferController::Begin(Pack& pack) {
  const auto record = RecordsOf(pack)[0];
  const DateTime now = DateTime::Now();
  pack.end = now + TimeSpan::FromSeconds(record->duration);
  Prefs::SetString(pack.activatedAtKey, now.SerialText());
  // A key left from the previous run would make Restore skip this one at the next launch.
  Prefs::Delete(pack.endedKey);
  // Cooling off counts from the end, not the start: begun at 10:00 with a duration of 7200 and 5
  // hours of cool-off, the pack ends at 12:00 and may begin again from 17:00.
  Prefs::SetString(pack.coolOffKey, (pack.end + TimeSpan::FromHours(record->offerNorAvailableForXHours)).SerialText());
  // This count serves both the limit in MayBegin and the dialog owed for each activation.
  Prefs::SetInt(pack.activationsKey, Prefs::GetInt(pack.activationsKey) + 1);
  SetRunning(pack, true);
  ShowButtons(pack, true);
}

void SpecialOfferController::RequestBackupVideo() const {
  if (bckup_rv_offer->enabled) RequestUnlessReady(Location::BckupRVOffer);
}

void SpecialOfferController::Update() {
  if (!allowUpdate) return;
  if (IsStandardPackActive() && DateTime::Now() > standard.end) End(standard);
  if (IsStarterPackActive() && DateTime::Now() > starter.end) End(starter);
}

void SpecialOfferController::DeactivateSpecialOffer(Shared<PurchasableItem> item) {
  if (item->remoteConfigId == "special_offer_tavrick") End(standard);
  if (item->remoteConfigId == "starter_pack") End(starter);
}

// The records are switched off before the event, so listeners already find the pack inactive. The
// event goes out once for each record, which makes four times for the starter pack.
void SpecialOfferController::End(const Pack& pack) {
  Prefs::SetString(pack.endedKey, "asa");
  SetRunning(pack, false);
  for (const auto& record : RecordsOf(pack)) specialOfferActivated->Raise(false, record);
  ShowButtons(pack, false);
}

void SpecialOfferController::ShowButtons(const Pack& pack, bool shown) const {
  if (const auto hud = shell::GameplayScreen::instance) {
    &pack == &standard ? hud->ActivateSpecialOfferButton(shown) : hud->ActivateSpecialOfferButtonStarterPack(shown);
  }
  // The menu is refreshed even when there is no gameplay screen.
  RefreshMenu();
}

bool SpecialOfferController::IsSpecialOfferActive(const Shared<PurchasableItem>& item) const {
  if (item->remoteConfigId == starterPack->remoteConfigId) return IsStarterPackActive();
  return item->remoteConfigId == standard_pack->remoteConfigId && IsStandardPackActive();
}

std::string SpecialOfferController::GetDurationOfSpecialOffer(SpecialOfferType type) const {
  const bool isPack = type == SpecialOfferType::StarterPack || type == SpecialOfferType::StandardPack;
  const DateTime end = type == SpecialOfferType::StarterPack ? starter.end : standard.end;
  // The fraction is cut off, so the last part of a second already reads as no time left. For 3725
  // seconds, 3725 / 3600 is 1 and 62 % 60 is 2, giving "01h:02m". Hours are not wrapped into days:
  // 90000 seconds give "25h:00m". Video offers have no clock and are caught by `isPack`.
  const auto seconds = static_cast<int64_t>((end - DateTime::Now()).TotalSeconds());
  if (!isPack || seconds <= 0) return "00:00:00";
  if (seconds >= 3600) return fmt::format("{:02}h:{:02}m", seconds / 3600, seconds / 60 % 60);
  return fmt::format("{:02}m:{:02}s", seconds / 60, seconds % 60);
}

// After two activations and one counted dialog, 1 < 2 and a dialog is owed; CountDialogShown then
// makes the counts equal.
bool SpecialOfferController::IsDialogOwed(const Pack& pack) {
  return Prefs::GetInt(pack.dialogsShownKey) < Prefs::GetInt(pack.activationsKey);
}

void SpecialOfferController::CountDialogShown(SpecialOfferType type) {
  const Pack& pack = type == SpecialOfferType::StarterPack ? starter : standard;
  // Opening the dialog of an inactive pack does not use up the showing that is owed.
  if (RecordsOf(pack)[0]->active) Prefs::SetInt(pack.dialogsShownKey, Prefs::GetInt(pack.dialogsShownKey) + 1);
}

bool SpecialOfferController::IsNonWatchersDue() const {
  const SpecialOfferItem& offer = *s_offer_rv_non_watchers;
  return offer.enabled && LevelOrder::instance && LevelNumber() >= offer.activateOnLevel &&
         Prefs::GetInt("total_videos_watched") == 0 && IsVideoReady(Location::NonWatchers) &&
         !Prefs::Has(kNonWatchersActivatedAt);
}

bool SpecialOfferController::ShouldShowSpecialOfferRewardedVideoDialogNonWatchers() {
  const SpecialOfferItem& offer = *s_offer_rv_non_watchers;
  // With `activateOnLevel` 10, the video is requested at level 9.
  if (offer.enabled && LevelOrder::instance && LevelNumber() + 1 == offer.activateOnLevel) {
    RequestUnlessReady(Location::NonWatchers);
  }
  if (!IsNonWatchersDue()) return false;
  // This stores the activation date, so IsNonWatchersDue is false from here on. A caller that also
  // needs ShouldShowSpecialOfferDialogOnLevelDone has to ask that first.
  ActivateNonWatchers();
  return true;
}

bool SpecialOfferController::IsBackupOfferReady() const {
  return bckup_rv_offer->active && IsVideoReady(Location::BckupRVOffer);
}

bool SpecialOfferController::ShouldShowSpecialOfferRewardedVideoDialogBackupOffer() const {
  return *Constants::show_backup_dialog_only_on_level_done && bckup_rv_offer->enabled && IsBackupOfferReady();
}

bool SpecialOfferController::ShouldShowSpecialOfferDialogOnLevelDone() const {
  if (IsNonWatchersDue()) return true;
  if (IsDialogOwed(starter)) return IsStarterPackActive();
  if (IsDialogOwed(standard)) return IsStandardPackActive();
  return *Constants::show_backup_dialog_only_on_level_done && IsBackupOfferReady();
}

REGISTER(SpecialOfferTimer) { type.Field<&SpecialOfferTimer::type>("type"); }

void SpecialOfferTimer::OnEnable() {
  // Drops whatever text was left on the label, so it is not seen before the first tick.
  Get<Text>()->text.clear();
  CallEvery(0, 1, [this] { Tick(); });
}

void SpecialOfferTimer::Tick() {
  using enum SpecialOfferController::SpecialOfferType;
  const auto offers = SpecialOfferController::instance;
  const bool starter = type == SOTimerType::StarterPack;
  const bool active = offers && (starter ? offers->IsStarterPackActive() : offers->IsStandardPackActive());
  // Hiding the parent disables this timer too, and OnDisable cancels its calls. Showing the parent
  // again is up to other code.
  if (!active) return node().Parent()->SetActive(false);
  Get<Text>()->text = offers->GetDurationOfSpecialOffer(starter ? StarterPack : StandardPack);
}

}  // namespace meta
