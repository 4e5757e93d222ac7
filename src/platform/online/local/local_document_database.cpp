/*
 * Keeps documents as rows of one SQLite table, keyed by the path of their collection and their id.
 * Requests pass through Serve, which turns a bad status or a database exception into an empty
 * result. The file is opened by the first request that gets as far as its work. Reading and
 * filtering build on Select, and Set uses it as well to find what it must merge with.
 */
#include "platform/online/local/local_document_database.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/net/web.h"
#include "platform/storage/data_directory.h"

namespace platform {
namespace {

using Path = DocumentDatabase::Path;

constexpr int kIdLetters = 20;

std::string KeyOf(std::span<const std::string> segments) {
  std::string key;
  for (const std::string& segment : segments) key += "/" + Web::PercentEncode(segment);
  return key;
}

// The last segment is the id and the rest name the collection: users, ann, games, 7 gives
// "/users/ann/games". The path needs at least one segment, or the subtraction wraps around.
std::string CollectionOf(const Path& document) {
  return KeyOf(std::span(document.segments).first(document.segments.size() - 1));
}

}  // namespace

// Defined here because destroying the unique_ptr needs the full SQLite::Database type, which the
// header only declares.
LocalDocumentDatabase::LocalDocumentDatabase() = default;
LocalDocumentDatabase::~LocalDocumentDatabase() = default;

SQLite::Database& LocalDocumentDatabase::Open() {
  if (database) return *database;
  auto opened = std::make_unique<SQLite::Database>(DataDirectory::PathOf("documents.sqlite").string(),
                                                   SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  opened->exec(
      "PRAGMA journal_mode = WAL;"
      "CREATE TABLE IF NOT EXISTS documents (collection TEXT, id TEXT, fields TEXT, PRIMARY KEY (collection, id))");
  // Kept only after the table exists, so if exec throws, the next request starts over.
  database = std::move(opened);
  return *database;
}

template <class F>
auto LocalDocumentDatabase::Serve(F work) {
  using Result = std::invoke_result_t<F>;
  // Counted when the request is made, not when it is answered. From 2, the first request leaves 1,
  // the second reaches 0 and is dropped, and 0 then lets the later ones through.
  const bool dropped = *requestsUntilFailure > 0 && --*requestsUntilFailure == 0;
  return service.Answer([dropped, work = std::move(work)](ServiceStatus status) {
    if (dropped || status != ServiceStatus::Ok) return Result{};
    try {
      return work();
    } catch (const SQLite::Exception& error) {
      LogError("The document database failed: {}", error.what());
      return Result{};
    }
  });
}

List<DocumentDatabase::Snapshot> LocalDocumentDatabase::Select(const std::string& collection,
                                                               const std::optional<std::string>& id) {
  // An unbound ?2 is NULL in SQLite, so leaving out the id selects the whole collection.
  SQLite::Statement select(
      Open(), "SELECT id, fields FROM documents WHERE collection = ?1 AND (?2 IS NULL OR id = ?2) ORDER BY rowid");
  select.bind(1, collection);
  if (id) select.bind(2, *id);
  List<Snapshot> found;
  while (select.executeStep()) {
    // A row whose text is no JSON object still counts as a document, with no fields.
    const auto fields = Json::TryParse(select.getColumn(1).getString());
    found.push_back({select.getColumn(0).getString(), fields && fields->IsObject() ? *fields : Json::Object()});
  }
  return found;
}

// No lookup is made for an existing id; uniqueness rests on the random letters alone.
std::string LocalDocumentDatabase::NewId() {
  std::string id;
  while (id.size() < kIdLetters) id += static_cast<char>(Random::Range('a', 'z' + 1));
  return id;
}

Future<bool> LocalDocumentDatabase::Set(const Path& document, Json fields, Write how) {
  return Serve([=, this, collection = CollectionOf(document), id = document.segments.back()] {
    const List<Snapshot> before = Select(collection, id);
    if (how == Write::Update && before.empty()) return false;
    // With {a: 1, b: 2} stored and {b: 3} given, Replace leaves {b: 3} and Update leaves {a: 1, b:
    // 3}.
    Json stored = how == Write::Replace || before.empty() ? Json::Object() : before.front().fields;
    // Taken once, so all server timestamps of one write are equal. A device clock 10 seconds ahead
    // has 10 seconds taken off.
    const Json now = Json::Object{{kTimestamp, (DateTime::UtcNow() - *deviceClockError).Serial()}};
    for (const auto& [name, value] : fields.Members()) stored.Set(name, value == ServerTimestamp() ? now : value);

    // Updating in place keeps the rowid, and with it the document's position in the collection.
    SQLite::Statement write(Open(), "INSERT INTO documents VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET fields = ?3");
    write.bind(1, collection);
    write.bind(2, id);
    write.bind(3, stored.Dump());
    return write.exec() == 1;
  });
}

Future<DocumentDatabase::Found> LocalDocumentDatabase::Read(const Path& document) {
  return Serve([=, this] { return Found(Select(CollectionOf(document), document.segments.back())); });
}

Future<DocumentDatabase::Found> LocalDocumentDatabase::ReadAll(const Path& collection) {
  return Serve([=, this] { return Found(Select(KeyOf(collection.segments))); });
}

Future<DocumentDatabase::Found> LocalDocumentDatabase::WhereEqual(const Path& collection, std::string field, Json value,
                                                                  int limit) {
  return Serve([=, this] {
    List<Snapshot> found = Select(KeyOf(collection.segments));
    found.RemoveIf([&](const Snapshot& document) { return document.fields[field] != value; });
    // Cut after filtering, so the limit counts matches. A negative limit gives none, and one
    // beyond the count gives all.
    found.resize(std::clamp(limit, 0, found.Count()));
    return Found(found);
  });
}

}  // namespace platform
