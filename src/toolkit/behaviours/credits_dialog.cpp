/*
 * Counts clicks on a button and, when there are enough, adds coins, hints and skips to the wallet
 * and tells its listeners to refresh. The count restarts whenever the dialog is enabled, so clicks
 * do not add up across visits.
 */
#include "toolkit/behaviours/credits_dialog.h"

#include "meta/economy/economy_manager.h"
#include "room/constants.h"

namespace toolkit {
namespace {

constexpr int kClicksToCheat = 7;
constexpr int kCheatCoins = 5000;
constexpr int kCheatHints = 50;
constexpr int kCheatSkips = 10;

}  // namespace

REGISTER(CreditsDialog) {
  FIELDS(buttonIncrement);
  OPERATIONS(IncrementToCheatButtonClicked, ResetCounter, Cheat);
}

void CreditsDialog::OnEnable() {
  if (!*room::Constants::cheatEnabled && buttonIncrement) buttonIncrement->SetActive(false);
  ResetCounter();
}

void CreditsDialog::IncrementToCheatButtonClicked() {
  // Six clicks end here. The seventh clears the count before paying, so another payout takes seven
  // more.
  if (++counter < kClicksToCheat) return;
  ResetCounter();
  Cheat();
}

void CreditsDialog::Cheat() {
  meta::UserInventory& wallet = *meta::EconomyManager::instance->inventory;
  wallet.AddCoins(kCheatCoins);
  wallet.AddHints(kCheatHints);
  wallet.AddSkips(kCheatSkips);
  meta::EconomyManager::refreshInventory->Raise();
}

}  // namespace toolkit
