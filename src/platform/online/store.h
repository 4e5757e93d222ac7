#pragma once

#include "platform/online/service.h"
#include "platform/scene/future.h"

namespace platform {

/// The app store, which sells products for money. What was paid for stays an open transaction, and is reported at every
/// connection, until the game finishes it.
class Store : public Service<Store> {
 public:
  struct Listing {
    std::string productId;
    bool consumable = true;  // otherwise it can be restored
  };
  struct Product {
    std::string id, priceText, currencyCode;
    float price = 0;
    bool available = true;
    std::string receipt;  // of the product's latest sale; empty when it was never bought
  };
  struct Transaction {
    std::string id, productId, receipt;
  };
  struct Answer {
    std::string error;  // empty when all went well
    List<Transaction> transactions;
  };

  /// Answers with the open transactions.
  virtual Future<Answer> Connect(List<Listing>) { return Absent(); }
  /// Nothing for a product that was not listed at the connection, or that the store does not know.
  virtual std::optional<Product> FindProduct(std::string_view /*id*/) const { return std::nullopt; }
  /// Asks the player. Answers with one transaction, or with why there is none.
  virtual Future<Answer> Purchase(std::string /*productId*/) { return Absent(); }
  /// Answers with a transaction for each non-consumable product that the player owns.
  virtual Future<Answer> Restore() { return Absent(); }
  /// Answers whether it is now closed. Finishing twice is harmless.
  virtual Future<bool> Finish(std::string /*transactionId*/) { return Future<bool>::Of(false); }

 private:
  static Future<Answer> Absent() { return Future<Answer>::Of({.error = "there is no store"}); }
};

}  // namespace platform
