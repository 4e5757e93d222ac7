/*
 * Holds the wallet's balances and keeps them in the preferences as one JSON text. Adding and
 * spending both end in `Add`, which limits the balance and saves. Loading prefers the stored text
 * and turns to the remote defaults only when there is none.
 */
#include "meta/economy/user_inventory.h"

#include <climits>

#include "meta/backend/cloud_backend_controller.h"
#include "platform/storage/prefs.h"
#include "services/analytics/event_logging_controller.h"

namespace meta {

constexpr const char* kWalletKey = "LocalUserInventory";

REGISTER(UserInventory) {
  FIELDS(coinsBalance, hintsBalance, skipsBalance, adsAreRemoved, secondsInGame);
  type.Require("a balance is below zero", [](const UserInventory& wallet) {
    return wallet.coinsBalance >= 0 && wallet.hintsBalance >= 0 && wallet.skipsBalance >= 0 &&
           wallet.secondsInGame >= 0;
  });
}

void UserInventory::AddCoins(int amount) {
  Log("inventory coins added: {}", amount);
  Add(coinsBalance, amount);
}

bool UserInventory::TryToSpendCoins(int amount, std::string_view onWhat) {
  // Reported before the spending, so analytics gets the balance from before the price is taken
  // off.
  if (HasCoins(amount)) services::EventLoggingController::CoinsSpent(onWhat, amount, coinsBalance);
  return TryToSpend(coinsBalance, amount);
}

void UserInventory::Add(int& balance, int64_t amount) {
  // Summed in 64 bits and then limited: 2147483000 plus 1000 stops at 2147483647 instead of
  // overflowing.
  balance = static_cast<int>(std::clamp<int64_t>(balance + amount, 0, INT_MAX));
  SaveInventory();
}

bool UserInventory::TryToSpend(int& balance, int amount) {
  if (amount < 0 || balance < amount) return false;  // a spending that pays is none
  Add(balance, -int64_t{amount});
  return true;
}

void UserInventory::SaveInventory() const { Prefs::SetString(kWalletKey, GetJson()); }

bool UserInventory::LoadStored() {
  if (!Prefs::Has(kWalletKey)) return false;
  // The result is not checked: true means that a wallet was stored, and refused text leaves the
  // current values in place.
  LoadFromJson(Prefs::GetString(kWalletKey));
  return true;
}

void UserInventory::LoadInventory() {
  if (LoadStored()) return;
  const auto backend = CloudBackendController::instance;
  if (backend && backend->remoteDataFetched && !backend->userInventoryDefaultsJson.empty()) {
    OverwriteFromJson(*this, backend->userInventoryDefaultsJson);
  }
  // Stored even without defaults, and from then on `LoadStored` succeeds, so defaults that come
  // later are not taken.
  SaveInventory();
}

std::string UserInventory::GetJson() const { return ToJson(*this); }
bool UserInventory::LoadFromJson(std::string_view text) {
  // A wallet written before balances stopped at zero keeps what it holds; only the balance below zero counts as none.
  std::optional<Json> json = Json::TryParse(text);
  // Text that is no JSON object goes on unchanged, to be refused there.
  if (!json || !json->IsObject()) return OverwriteFromJson(*this, text);
  for (const char* key : {"coinsBalance", "hintsBalance", "skipsBalance", "secondsInGame"}) {
    const Json* value = json->Find(key);
    // Missing and non-numeric values are left for the final load to judge. Coins of -40 with 3
    // hints become 0 coins and still 3 hints.
    if (!value || !value->IsNumber() || value->AsNumber() >= 0) continue;
    Log("The wallet's {} is below zero, and is read as 0", key);
    json->Set(key, 0);
  }
  // The zeros were set in the parsed copy, so that copy is loaded and not `text`.
  return OverwriteFromJson(*this, json->Dump());
}

}  // namespace meta
