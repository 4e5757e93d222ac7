/*
 * Runs the two dialogs that follow a countdown's end: the first offers to continue, and giving up
 * there opens the second, which ends the character's game but offers once more. On being enabled,
 * the first counts its showings on the current level, and that count picks the coin price and the
 * offer that is bought. A coin purchase that fails leads to the shop, with the count kept so that
 * coming back does not raise the price. Leaving or restarting the level is handed to `LevelOrder`.
 */
#include "shell/countdown/time_s_up_dialog.h"

#include "meta/economy/economy_manager.h"
#include "meta/offers/special_offer_controller.h"
#include "platform/text/text.h"
#include "room/constants.h"
#include "room/levels/level_order.h"
#include "services/analytics/event_logging_controller.h"
#include "shell/audio/sound_manager.h"
#include "shell/countdown/timer_controller.h"
#include "shell/dialogs/ui_manager.h"
#include "toolkit/character/kx_character_helper.h"

namespace shell {
namespace {

using meta::EconomyManager;
using meta::SpecialOfferController;
using room::LevelOrder;
using services::EventLoggingController;
using toolkit::KX_CharacterHelper;

constexpr float kBlockInterval = 0.5f;

void Click() { SoundManager::instance->PlaySound(SoundItem::ButtonRegular); }

Shared<meta::PurchasableItem> CoinContinue(int showCount) {
  const auto offers = SpecialOfferController::instance;
  return showCount == 1 ? offers->timesUpMoney1 : offers->timesUpMoney2;
}

void ContinueWithItem() {
  Click();
  EconomyManager::instance->PurchaseItem(SpecialOfferController::instance->timesUp);
}

void LeaveForShop(DialogIDs dialog) {
  CloseDialog(dialog);
  UIManager::instance->ShopIsOpening(ButtonAction::ShopOpenedFrom::TimeSUp);
  ShowDialog(DialogIDs::CoinsShopDialog);
  ShowDialog(DialogIDs::MainShopDialog);
}

void CloseFailedLevel() {
  Click();
  CloseDialog(DialogIDs::GamePlayMenu);
  CloseDialog(DialogIDs::LevelFailedDialog);
}

}  // namespace

REGISTER(TimeSUpDialog) {
  FIELDS(coinsText);
  OPERATIONS(ContinueButtonClicked, ContinueMoneyButtonClicked, MainMenuButtonClicked, RestartLevelClicked, SetupPrice);
}

REGISTER(LevelFailedDialog) {
  FIELDS(coinsText);
  OPERATIONS(ContinueButtonClicked, ContinueMoneyButtonClicked, MainMenuButtonClicked, RestartLevelClicked);
}

void TimeSUpDialog::OnEnable() {
  // Counting comes first, since the price and the analytics event below both read `show_count`.
  CountShowing();
  SetupPrice();
  CloseDialog(DialogIDs::GamePlayMenu);
  SoundManager::instance->PlaySound(SoundItem::DialogOpen);
  SoundManager::instance->StopCountdown();
  EventLoggingController::TimerShown(show_count);
  const bool interrupted = hint.Note();
  LogError("<color=yellow>TIME'S UP DIALOG is hint in progress : {}</color>", interrupted);
}

void TimeSUpDialog::CountShowing() {
  // The flag is read and cleared in one step, so one reset affects one showing. With the stored
  // name emptied, a named level no longer matches and the count starts at 1 again.
  if (std::exchange(*room::Constants::levelReseted, false)) temp_level_id.clear();
  const std::string& level = room::LevelManager::instance->singleLevel->levelName;
  if (std::exchange(*returned_from_shop, false)) {
    // A return from the shop is the same showing continued: someone who left at 1 sees 1 again,
    // not 2.
    show_count = shop_show_count;
  } else if (EqualsIgnoringCase(temp_level_id, level)) {
    ++show_count;
  } else {
    show_count = 1;
    temp_level_id = level;
  }
}

void TimeSUpDialog::SetupPrice() { coinsText->text = std::to_string(CoinContinue(show_count)->priceInCoins); }

void TimeSUpDialog::Update() {
  // While it closes, nothing would lift the block again.
  if (Time::Now() <= t || !UIManager::instance->IsOpen(DialogIDs::TimeSUpDialog)) return;
  // A block made at 12.0 sets `t` to 12.5, so the next comes on the first update after that.
  t = Time::Now() + kBlockInterval;
  UIManager::instance->BlockGameplay(DialogIDs::TimeSUpDialog);
}

void TimeSUpDialog::ContinueButtonClicked() { ContinueWithItem(); }

void TimeSUpDialog::ContinueMoneyButtonClicked() {
  Click();
  const auto item = CoinContinue(show_count);
  if (!EconomyManager::instance->PurchaseItem(item)) {
    // Kept for `CountShowing`, which restores it after the shop.
    shop_show_count = show_count;
    return LeaveForShop(DialogIDs::TimeSUpDialog);
  }
  // At count 1 both events are logged, from 2 on only the second.
  if (show_count == 1) EventLoggingController::TimerSpentFirstTime(item->priceInCoins);
  EventLoggingController::TimerSpentEveryTime(item->priceInCoins);
}

void TimeSUpDialog::MainMenuButtonClicked() {
  Click();
  CloseDialog(DialogIDs::TimeSUpDialog);
  TimerController::timerReset->Raise();
  // The room is kept, and the player may have come here from its game over by way of the shop.
  if (const auto character = KX_CharacterHelper::instance) character->CarryOn();
  LevelOrder::instance->ExitNotFinishedLevel();
}

void TimeSUpDialog::RestartLevelClicked() {
  Click();
  // Tells `CountShowing` to forget the level, so that the next attempt is priced as a first one.
  // The level is not restarted here; the dialog opened below offers that.
  room::Constants::levelReseted = true;
  CloseDialog(DialogIDs::TimeSUpDialog);
  ShowDialog(DialogIDs::LevelFailedDialog);
}

void LevelFailedDialog::OnEnable() {
  // Here the first price applies however often the time ran out. The purchase below must use the
  // same 1, or the player would be charged a price that was not shown.
  coinsText->text = std::to_string(CoinContinue(1)->priceInCoins);
  // Undone by `CarryOn`, which `TimerController::LevelContinue` calls once a continue is paid for.
  if (const auto character = KX_CharacterHelper::instance) character->GameOver();
  LogError("<color=yellow>SOUND LEVEL FAILED</color>");
  SoundManager::instance->PlaySound(SoundItem::Level_Failed);
  EventLoggingController::TimerLevelFailed();
}

void LevelFailedDialog::ContinueButtonClicked() { ContinueWithItem(); }

void LevelFailedDialog::ContinueMoneyButtonClicked() {
  Click();
  if (!EconomyManager::instance->PurchaseItem(CoinContinue(1))) LeaveForShop(DialogIDs::LevelFailedDialog);
}

void LevelFailedDialog::MainMenuButtonClicked() {
  EventLoggingController::TimerLevelFaileHomeScreen();
  CloseFailedLevel();
  TimerController::timerReset->Raise();
  LevelOrder::instance->ResetLevelAndGoToMainMenu();
}

void LevelFailedDialog::RestartLevelClicked() {
  EventLoggingController::TimerLevelFailedRestart();
  CloseFailedLevel();
  LevelOrder::instance->ForceRestartLevel();
}

}  // namespace shell
