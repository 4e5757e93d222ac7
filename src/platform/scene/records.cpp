/*
 * Reads records from JSON and shares them by path. A reference is completed to "file#key" and
 * looked up in the store, and only a miss creates and reads a record. Objects written in place
 * join the store when they have an id and a document, and are otherwise made anew. Text from
 * outside takes a separate way that returns the reason for a failure instead of throwing it.
 */
#include "platform/scene/records.h"

#include "platform/content/documents.h"
#include "platform/core/log.h"
#include "platform/core/static.h"
#include "platform/scene/outside_source.h"

namespace platform {
namespace {

using detail::RecordKind;

// The kind is one constant per record type, so comparing its address compares types. It also holds
// the functions that know the real type behind the void pointer.
struct LoadedRecord {
  const RecordKind* kind;
  std::shared_ptr<void> record;
};

struct RecordStore {
  // Records may refer to each other in a circle, which would keep them alive.
  ~RecordStore() {
    // Clearing assigns a fresh value, which drops the references a record holds. The map still
    // owns every record here, so none is freed during the loop.
    for (const auto& [path, loaded] : byPath) loaded.kind->clear(loaded.record.get());
  }
  std::map<std::string, LoadedRecord> byPath;
};

Static<RecordStore> store;

const Json* FindById(const Json& json, std::string_view id) {
  if (json.IsArray()) {
    for (const Json& item : json.Items()) {
      if (const Json* found = FindById(item, id)) return found;
    }
  } else if (json.IsObject()) {
    for (const auto& [key, member] : json.Members()) {
      if (key == "recordId" && member.IsString() && member.AsString() == id) return &json;
      if (const Json* found = FindById(member, id)) return found;
    }
  }
  return nullptr;
}

std::shared_ptr<void> AlreadyLoaded(const RecordKind& kind, const std::string& path, const Reader& reader) {
  const auto found = store->byPath.find(path);
  if (found == store->byPath.end()) return nullptr;
  if (found->second.kind != &kind) reader.Refuse(fmt::format("{} is no {}", path, detail::ClassName(kind.type)));
  return found->second.record;
}

/// The record is listed before it is read, so that what it refers to may refer back to it.
std::shared_ptr<void> ReadAndKeep(const RecordKind& kind, const std::string& path, const Reader& reader) {
  const std::shared_ptr<void> record = kind.create();
  store->byPath[path] = {&kind, record};
  try {
    kind.read(record.get(), reader);
  } catch (const std::exception&) {
    // The half-read record may already be part of a circle, which clearing breaks. Erasing its
    // entry lets a later load start afresh.
    kind.clear(record.get());
    store->byPath.erase(path);
    throw;
  }
  return record;
}

std::shared_ptr<void> ReadByPath(const RecordKind& kind, const Reader& reader) {
  std::string path = reader.json.AsString();
  // Within "a.json", "#b" becomes "a.json#b", so the short and the full form share one store
  // entry.
  if (path.starts_with('#')) path.insert(0, reader.context.document);
  if (auto loaded = AlreadyLoaded(kind, path, reader)) return loaded;

  const size_t hash = path.find('#');
  const std::string file = path.substr(0, hash), key = hash == path.npos ? "" : path.substr(hash + 1);
  if (!HasDocument(file)) reader.Refuse(fmt::format("there is no record file for \"{}\"", path));
  const Json& document = Document(file);
  const Json* json = key.empty() ? &document : document.Find(key);
  if (!json) json = FindById(document, key);
  if (!json) reader.Refuse(fmt::format("{} has no record \"{}\"", file, key));
  // The new context names this file, so a "#key" inside the record is looked up here and not in
  // the file that referred to it.
  return ReadAndKeep(kind, path, Reader(*json, {.source = file, .document = file}, key));
}

}  // namespace

std::shared_ptr<void> detail::ReadShared(const RecordKind& kind, const Reader& reader) {
  if (reader.json.IsNull()) return nullptr;
  // Any other text is the record's own short form.
  if (reader.json.IsString()) {
    const std::string& text = reader.json.AsString();
    if (text.starts_with('#') || text.substr(0, text.find('#')).ends_with(".json")) return ReadByPath(kind, reader);
  }
  // Listed under the same path a "#id" reference would use, so both give one record whichever is
  // read first. Without a document there is no path to list it under.
  if (const Json& id = reader.json["recordId"]; id.IsString() && !reader.context.document.empty()) {
    const std::string path = reader.context.document + '#' + id.AsString();
    const auto loaded = AlreadyLoaded(kind, path, reader);
    return loaded ? loaded : ReadAndKeep(kind, path, reader);
  }
  const std::shared_ptr<void> record = kind.create();
  kind.read(record.get(), reader);
  return record;
}

namespace {
Static<std::string> outsideSource;
}  // namespace

// Keeps the outer name for the destructor to put back, so scopes may nest but must end in reverse
// order.
OutsideSource::OutsideSource(std::string source) : previous(std::exchange(*outsideSource, std::move(source))) {}
OutsideSource::~OutsideSource() { outsideSource = std::move(previous); }

// Fields written before a failure are not undone here, which is why OverwriteFromJson tries the
// text on a copy first. The context has no document, so ids in the text do not enter the store.
std::optional<std::string> detail::ReadOutside(const TypeInfo& type, void* record, std::string_view text) {
  const std::string source = outsideSource->empty() ? type.name : *outsideSource;
  try {
    ReadRecord(type, record, Reader(Json::Parse(text, source), {.source = source, .outside = true}));
    return std::nullopt;
  } catch (const std::exception& error) {
    Announce(LogLevel::Warning, fmt::format("A record was left as it is. {}", error.what()));
    return error.what();
  }
}

}  // namespace platform
