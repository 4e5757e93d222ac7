#pragma once

#include "platform/online/document_database.h"
#include "platform/online/local/local_service.h"

namespace SQLite {
class Database;
}

namespace platform {

/// Keeps the documents in an SQLite file of the data directory. A collection is read in the order it was written.
class LocalDocumentDatabase final : public DocumentDatabase {
 public:
  /// For tests: how far the device's clock is ahead of the server's.
  static inline Static<TimeSpan> deviceClockError;
  /// For tests: counts down with each request, and the one that takes it from 1 to 0 fails.
  static inline Static<int> requestsUntilFailure;

  LocalDocumentDatabase();
  ~LocalDocumentDatabase() override;

  std::string NewId() override;
  Future<bool> Set(const Path& document, Json fields, Write how) override;
  Future<Found> Read(const Path& document) override;
  Future<Found> ReadAll(const Path& collection) override;
  Future<Found> WhereEqual(const Path& collection, std::string field, Json value, int limit) override;

 private:
  /// Answers with the result of `work`, or with that type's empty value after any failure.
  template <class F>
  auto Serve(F work);
  SQLite::Database& Open();
  /// All of a collection, or the one document of it with that id.
  List<Snapshot> Select(const std::string& collection, const std::optional<std::string>& id = {});

  LocalService service{"database"};
  std::unique_ptr<SQLite::Database> database;
};

}  // namespace platform
