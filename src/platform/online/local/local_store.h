#pragma once

#include "platform/online/local/local_service.h"
#include "platform/online/store.h"

namespace platform {

/// A sandbox: it sells what content/online/store/catalogue.json lists, charges nothing, and keeps its ledger in the
/// data directory. Tests call it "store".
class LocalStore final : public Store {
 public:
  Future<Answer> Connect(List<Listing> wanted) override;
  std::optional<Product> FindProduct(std::string_view id) const override;
  Future<Answer> Purchase(std::string productId) override;
  Future<Answer> Restore() override;
  Future<bool> Finish(std::string transactionId) override;

 private:
  const Listing* FindListing(std::string_view productId) const;

  LocalService service{"store"};
  List<Listing> listings;
};

}  // namespace platform
