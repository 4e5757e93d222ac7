// Data records: loaded once, shared by reference, and stored or sent as JSON.
#pragma once

#include "platform/scene/type.h"

namespace platform {

/// A shared record. Using an empty one is a fault. As a field it is "file.json", "file.json#key", "#key" or an object
/// written in place; a key is a top-level member of the file, or the "recordId" of any object in it.
template <class T>
class Shared {
 public:
  Shared() = default;
  Shared(std::nullptr_t) {}
  Shared(std::shared_ptr<T> record) : record(std::move(record)) {}
  template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
  Shared(const Shared<U>& other) : record(other.Pointer()) {}

  T* Get() const { return record.get(); }
  T* operator->() const {
    if (!record) FaultEmpty();
    return record.get();
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return record != nullptr; }
  bool operator==(const Shared&) const = default;
  bool operator==(const T* other) const { return Get() == other; }
  const std::shared_ptr<T>& Pointer() const { return record; }

 private:
  std::shared_ptr<T> record;
};

template <class T>
Shared<T> MakeShared(T record = {}) {
  return std::make_shared<T>(std::move(record));
}

namespace detail {
struct RecordKind {
  const std::type_info& type;
  std::shared_ptr<void> (*create)();
  void (*read)(void* record, const Reader& reader);
  void (*clear)(void* record);
};
template <class T>
inline constexpr RecordKind kRecordKind = {
    typeid(T), []() -> std::shared_ptr<void> { return std::make_shared<T>(); },
    [](void* record, const Reader& reader) { reader.Into(*static_cast<T*>(record)); },
    [](void* record) { *static_cast<T*>(record) = T(); }};

std::shared_ptr<void> ReadShared(const RecordKind& kind, const Reader& reader);
/// Gives the reason when the text is refused.
std::optional<std::string> ReadOutside(const TypeInfo& type, void* record, std::string_view text);
}  // namespace detail

template <class T>
struct Codec<Shared<T>> {
  static void Read(Shared<T>& value, const Reader& reader) {
    value = std::static_pointer_cast<T>(detail::ReadShared(detail::kRecordKind<T>, reader));
  }
};

/// The one record at "records/file.json" or "records/file.json#key". It lasts, with its changes, until the app ends.
template <class T>
Shared<T> LoadRecord(std::string_view path) {
  return Reader(Json(path), {.source = std::string(path)}).As<Shared<T>>();
}

/// The stored and remote form: compact, fields in order, enumerations as numbers, references left out.
template <Described T>
std::string ToJson(const T& record) {
  return Codec<T>::Write(record).Dump();
}

/// Reads stored or remote text over `record`: what is missing is kept, what is unknown is ignored and lists are
/// replaced whole. Text that is malformed, of a wrong type or against a limit is logged and changes nothing.
template <Described T>
bool OverwriteFromJson(T& record, std::string_view text) {
  T trial = record;
  if (detail::ReadOutside(TypeOf<T>(), &trial, text)) return false;
  detail::ReadOutside(TypeOf<T>(), &record, text);
  return true;
}

}  // namespace platform
