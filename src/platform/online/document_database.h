#pragma once

#include "platform/core/date_time.h"
#include "platform/core/json.h"
#include "platform/online/service.h"
#include "platform/scene/future.h"

namespace platform {

/// The cloud's collections of documents, each a JSON object that may have collections below it.
class DocumentDatabase : public Service<DocumentDatabase> {
 public:
  /// Collection, document, collection and so on. Each is one segment, whatever characters it holds.
  struct Path {
    Path operator/(std::string segment) const;
    List<std::string> segments;
  };
  struct Snapshot {
    std::string id;
    Json fields;
  };
  /// Nothing when the read failed, which an empty list is not.
  using Found = std::optional<List<Snapshot>>;
  enum class Write {
    Replace,
    Merge,   ///< keeps the fields that are not named
    Update,  ///< merges, but fails unless the document exists
  };

  /// As a field's value it is stored as the server's time of the write.
  static Json ServerTimestamp() { return Json::Object{{kTimestamp, Json()}}; }
  /// Nothing for a value that is no timestamp.
  static std::optional<DateTime> TimeOf(const Json& value);

  /// An id for adding a document, which is known whether or not the write succeeds.
  virtual std::string NewId() { return {}; }
  virtual Future<bool> Set(const Path& /*document*/, Json /*fields*/, Write = Write::Replace) {
    return Future<bool>::Of(false);
  }
  /// Finds that document or none.
  virtual Future<Found> Read(const Path& /*document*/) { return Future<Found>::Of({}); }
  virtual Future<Found> ReadAll(const Path& /*collection*/) { return Future<Found>::Of({}); }
  virtual Future<Found> WhereEqual(const Path& /*collection*/, std::string /*field*/, Json /*value*/, int /*limit*/) {
    return Future<Found>::Of({});
  }

  struct Addition {
    std::string id;
    Future<bool> written;
  };
  Addition Add(const Path& collection, Json fields);

 protected:
  static constexpr const char* kTimestamp = "timestamp";
};

}  // namespace platform
