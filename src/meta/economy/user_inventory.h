#pragma once

#include "game.h"

namespace meta {

/// The wallet. Adding and spending store it at once; telling the balance labels is up to the caller.
class UserInventory {
 public:
  static void Describe(Type<UserInventory>& type);

  void AddCoins(int amount);
  void AddHints(int amount) { Add(hintsBalance, amount); }
  void AddSkips(int amount) { Add(skipsBalance, amount); }
  bool HasCoins(int amount) const { return coinsBalance >= amount; }
  bool HasHints(int amount) const { return hintsBalance >= amount; }
  bool HasSkips(int amount) const { return skipsBalance >= amount; }
  /// `onWhat` is for analytics.
  bool TryToSpendCoins(int amount, std::string_view onWhat);
  bool TryToSpendHints(int amount) { return TryToSpend(hintsBalance, amount); }
  bool TryToSpendSkips(int amount) { return TryToSpend(skipsBalance, amount); }

  void SaveInventory() const;
  /// Takes over the stored wallet. False when none was ever stored.
  bool LoadStored();
  /// The same; but a wallet that was never stored takes the remote defaults, if they have come, and is stored.
  void LoadInventory();
  /// Not stored.
  void ResetInventory() { *this = {.coinsBalance = 0, .hintsBalance = 2}; }

  std::string GetJson() const;
  /// The stored and saved-game form, where a balance below zero is read as 0. False, with nothing changed, when the
  /// text is no wallet. Remote text goes through `OverwriteFromJson`, which refuses such a wallet whole.
  bool LoadFromJson(std::string_view text);

  int coinsBalance = 100, hintsBalance = 1, skipsBalance = 1;
  bool adsAreRemoved = false;
  float secondsInGame = 0;  // only carried in the stored form

 private:
  void Add(int& balance, int64_t amount);
  bool TryToSpend(int& balance, int amount);
};

}  // namespace meta
