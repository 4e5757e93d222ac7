/*
 * Holds what every document database shares, built on its virtual `NewId` and `Set`.
 */
#include "platform/online/document_database.h"

namespace platform {

DocumentDatabase::Path DocumentDatabase::Path::operator/(std::string segment) const {
  Path longer = *this;
  longer.segments.push_back(std::move(segment));
  return longer;
}

std::optional<DateTime> DocumentDatabase::TimeOf(const Json& value) {
  const Json& serial = value[kTimestamp];
  // The marker from `ServerTimestamp` holds no integer, so it gives no time either.
  return serial.IsInteger() ? DateTime::FromSerial(serial.AsInteger()) : std::nullopt;
}

DocumentDatabase::Addition DocumentDatabase::Add(const Path& collection, Json fields) {
  // Made first, because it is both part of the path and returned at once.
  const std::string id = NewId();
  return {id, Set(collection / id, std::move(fields))};
}

}  // namespace platform
