// The player's coins, hints and skips.
#include "meta/economy/economy_manager.h"
#include "session.h"

namespace drive {
namespace {

meta::EconomyManager& Economy() {
  if (!meta::EconomyManager::instance) Fail("this scene has no wallet");
  return *meta::EconomyManager::instance;
}

// Refers to the field in the live wallet, so `wallet` can write through it while the condition
// below only reads. It must not be kept beyond the inventory's life.
int& TakeBalance(Args& args) {
  meta::UserInventory& wallet = *Economy().inventory;
  return *args.Choice<int*>(
      {{"coins", &wallet.coinsBalance}, {"hints", &wallet.hintsBalance}, {"skips", &wallet.skipsBalance}});
}

}  // namespace

COMMAND("wallet", "(coins|hints|skips N)...", "sets balances, for a script that starts rich or poor") {
  session.EnsureRunning();
  do {
    int& balance = TakeBalance(args);
    // A fraction is cut off: 2.9 becomes 2.
    balance = static_cast<int>(args.Number());
  } while (!args.Empty());
  // The loop writes straight into the fields, so the manager is told once, after the last of them.
  Economy().RefreshInventoryAfterSave();
}

CONDITION("wallet", "(coins|hints|skips COMPARISON | ads-removed)...", "the wallet holds all of that") {
  if (!meta::EconomyManager::instance) return {false, "this scene has no wallet"};
  // Gathered with &= instead of returning at the first miss, so that all the words are read and
  // the message shows the whole wallet.
  bool holds = true;
  do {
    if (args.Take("ads-removed")) {
      holds &= Economy().inventory->adsAreRemoved;
      continue;
    }
    const int balance = TakeBalance(args);
    std::string comparison = args.Word();
    // A word that is no number is taken for an operator and needs the next word too: ">=" and "5"
    // become ">= 5", while a plain "5" stands alone. Compare then sees just these words and cannot
    // read into the next item.
    if (!ToNumber(comparison)) comparison += " " + args.Word();
    Args words(comparison);
    holds &= Compare("the balance", std::to_string(balance), words).holds;
  } while (!args.Empty());
  return {holds, "the wallet is " + Economy().inventory->GetJson()};
}

}  // namespace drive
