/*
 * Plays an app store on the device: a catalogue document gives the goods, and a ledger file
 * remembers the sales. Whoever needs the ledger reads it afresh, and a change writes it back
 * whole, so no sale lives in memory between calls. A purchase goes from the product lookup through
 * the player's choice to the service's status, and only then into the ledger. `Connect` has to
 * succeed first, because lookups, purchases and restores depend on the listings it stores.
 */
#include "platform/online/local/local_store.h"

#include "platform/content/documents.h"
#include "platform/core/date_time.h"
#include "platform/scene/scene.h"
#include "platform/storage/data_directory.h"
#include "platform/text/text.h"
#include "platform/ui/button.h"
#include "platform/ui/modal_screen.h"

namespace platform {
namespace {

constexpr const char* kLedgerFile = "store_ledger.json";

const Json& Catalogue() { return Document("online/store/catalogue.json"); }

/// Every sale, oldest first.
class Ledger {
 public:
  struct Sale {
    std::string id, productId;
    bool open = true;

    Store::Transaction AsTransaction() const { return {id, productId, "sandbox:" + id}; }
  };

  Ledger() {
    // A missing file reads as an empty list and so is not reported as damaged. A damaged one stays
    // on disk until the next `Save` replaces it.
    const auto stored = Json::TryParse(DataDirectory::Read(kLedgerFile).value_or("[]"));
    if (!stored || !stored->IsArray()) {
      LogError("{} is damaged: the sandbox starts a new one", kLedgerFile);
      return;
    }
    for (const Json& sale : stored->Items()) {
      // A sale without a text id and product is skipped, and is gone from the file after the next
      // `Save`.
      if (!sale["id"].IsString() || !sale["product"].IsString()) continue;
      // Anything but a literal true counts as closed.
      sales.push_back({sale["id"].AsString(), sale["product"].AsString(), sale["open"] == Json(true)});
    }
  }

  bool Save() const {
    Json stored = Json::Array{};
    for (const Sale& sale : sales) {
      stored.Push(Json::Object{{"id", sale.id}, {"product", sale.productId}, {"open", sale.open}});
    }
    return DataDirectory::Write(kLedgerFile, stored.Dump());
  }

  List<Sale> sales;
};

Store::Answer Sell(const std::string& productId) {
  Ledger ledger;
  // The count keeps ids apart when two sales fall on the same tick: with two sales on file, the
  // next id ends in "-3". The sale starts open, and stays so until `Finish`.
  ledger.sales.push_back({fmt::format("{}-{}", DateTime::UtcNow().ticks, ledger.sales.Count() + 1), productId});
  // The sale is answered only once it is on disk. If the write fails, it vanishes with this local
  // ledger, and the player owns nothing.
  if (!ledger.Save()) return {.error = "the ledger cannot be written"};
  return {.transactions = {ledger.sales.back().AsTransaction()}};
}

/// Answers whether the player chose Buy.
Future<bool> AskPlayer(const Store::Product& product) {
  const Ref<Node> sheet = Instantiate(Document("online/store/sheet.json"));
  sheet->FindDescendant("Product")->Get<Text>()->text = Catalogue()["products"][product.id]["title"].AsString();
  sheet->FindDescendant("Price")->Get<Text>()->text = product.priceText;

  const Future<bool> choice;
  // Buy, Cancel and back all end here. The handlers copy the future and the sheet's reference,
  // because `AskPlayer` has returned long before one of them runs.
  const auto choose = [=](bool buy) {
    return [=] {
      choice.Resolve(buy);
      Destroy(sheet);
    };
  };
  sheet->FindDescendant("Buy")->Get<Button>()->onClick.Add(choose(true));
  sheet->FindDescendant("Cancel")->Get<Button>()->onClick.Add(choose(false));
  sheet->Get<ModalScreen>()->onBack.Add(choose(false));
  return choice;
}

}  // namespace

Future<Store::Answer> LocalStore::Connect(List<Listing> wanted) {
  return service.Answer([this, wanted](ServiceStatus status) -> Answer {
    if (status != ServiceStatus::Ok) return {.error = EnumName(status)};
    // Replaced only on success, so a failed connection leaves the earlier listings in force.
    listings = wanted;
    Answer answer;
    for (const Ledger ledger; const Ledger::Sale& sale : ledger.sales) {
      if (sale.open) answer.transactions.push_back(sale.AsTransaction());
    }
    return answer;
  });
}

const Store::Listing* LocalStore::FindListing(std::string_view productId) const {
  return listings.Find([&](const Listing& listing) { return listing.productId == productId; });
}

std::optional<Store::Product> LocalStore::FindProduct(std::string_view id) const {
  const Json* entry = Catalogue()["products"].Find(id);
  // Being in the catalogue is not enough: before the first successful `Connect` there are no
  // listings, and so no product is found.
  if (!entry || !FindListing(id)) return std::nullopt;
  const auto price = static_cast<float>((*entry)["price"].AsNumber());
  // The text has two decimals whatever the catalogue says: a price of 4.5 with the symbol "$"
  // reads "$4.50".
  Product product{std::string(id), fmt::format("{}{:.2f}", Catalogue()["symbol"].AsString(), price),
                  Catalogue()["currency"].AsString(), price};
  const Ledger ledger;
  // The ledger runs from oldest to newest, so the last match to overwrite the receipt is the
  // latest sale, whether it is open or finished.
  for (const Ledger::Sale& sale : ledger.sales) {
    if (sale.productId == id) product.receipt = sale.AsTransaction().receipt;
  }
  return product;
}

Future<Store::Answer> LocalStore::Purchase(std::string productId) {
  const auto product = FindProduct(productId);
  if (!product) return Future<Answer>::Of({.error = "ProductUnavailable"});

  const Future<Answer> result;
  const auto sell = [productId](ServiceStatus status) {
    return status == ServiceStatus::Ok ? Sell(productId) : Answer{.error = EnumName(status)};
  };
  // The status is asked for after the player has chosen, so an outage that begins while the sheet
  // is up still stops the sale. A cancel does not go through the service, and is answered even
  // during a stall.
  AskPlayer(*product).Then([this, result, sell](bool buy) {
    if (!buy) return result.Deliver({.error = "UserCancelled"});
    service.Answer(sell).Then([result](const Answer& answer) { result.Deliver(answer); });
  });
  return result;
}

Future<Store::Answer> LocalStore::Restore() {
  return service.Answer([this](ServiceStatus status) -> Answer {
    if (status != ServiceStatus::Ok) return {.error = EnumName(status)};
    const Ledger ledger;
    Answer answer;
    // Going by listing rather than by sale gives one transaction for a product however often it
    // was sold. Finished sales count too, since `open` is not looked at.
    for (const Listing& listing : listings) {
      const auto* sale = ledger.sales.Find([&](const auto& made) { return made.productId == listing.productId; });
      if (sale && !listing.consumable) answer.transactions.push_back(sale->AsTransaction());
    }
    return answer;
  });
}

Future<bool> LocalStore::Finish(std::string transactionId) {
  return service.Answer([transactionId](ServiceStatus status) {
    if (status != ServiceStatus::Ok) return false;
    Ledger ledger;
    // Only the matching sale closes. An unknown or already closed id changes nothing, and the
    // answer is still true if the file can be written.
    for (Ledger::Sale& sale : ledger.sales) sale.open &= sale.id != transactionId;
    return ledger.Save();
  });
}

}  // namespace platform
