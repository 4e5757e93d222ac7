/*
 * Fetches one JSON object from the packed document, a file or the web, and Take turns it into the
 * text values that are kept as fetched.
 */
#include "platform/online/local/local_remote_config.h"

#include <fstream>
#include <sstream>

#include "platform/content/documents.h"
#include "platform/core/log.h"
#include "platform/net/web.h"

namespace platform {

using enum ServiceStatus;

Future<ServiceStatus> LocalRemoteConfig::CheckDependencies() {
  // The check needs no connection.
  return backend.Answer([](ServiceStatus status) { return status == Failed ? Failed : Ok; });
}

Future<ServiceStatus> LocalRemoteConfig::Fetch() {
  // A web address bypasses the local service, so only the real response decides the result.
  if (!Web::IsWebAddress(source)) {
    return service.Answer([this](ServiceStatus status) { return status == Ok ? Take(ReadFile()) : status; });
  }
  const Future<ServiceStatus> answer;
  Web::Get(source).Then([this, answer](const WebResponse& response) {
    answer.Deliver(Take(response.IsOk() ? Json::TryParse(response.body) : std::nullopt));
  });
  return answer;
}

std::optional<Json> LocalRemoteConfig::ReadFile() const {
  if (source.empty()) return HasDocument(kBuiltIn) ? std::optional(Document(kBuiltIn)) : std::nullopt;
  std::ostringstream text;
  // A file that cannot be opened leaves the text empty, which Take then refuses.
  text << std::ifstream(source).rdbuf();
  return Json::TryParse(text.str());
}

ServiceStatus LocalRemoteConfig::Take(const std::optional<Json>& object) {
  if (!object || !object->IsObject()) {
    Announce(LogLevel::Warning, "The remote configuration gave no JSON object, so the built-in values hold.");
    return Failed;
  }
  // Cleared only once the object is accepted, so a failed fetch keeps the earlier values, while a
  // key absent from the new object disappears.
  fetched.clear();
  for (const auto& [key, value] : object->Members()) fetched[key] = value.IsString() ? value.AsString() : value.Dump();
  return Ok;
}

}  // namespace platform
