/*
 * Appends each event or property as one JSON line to a file, and reads the lines back. Append does
 * all the writing and keeps two files at most, the current one and the one it replaced.
 */
#include "platform/online/local/local_analytics.h"

#include <fstream>

#include "platform/core/date_time.h"
#include "platform/core/enum.h"
#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "platform/storage/data_directory.h"

namespace platform {

void LocalAnalytics::LogEvent(Channel channel, std::string_view name, const Parameters& parameters) {
  Append(channel, {{"event", name}, {"parameters", parameters}});
}

void LocalAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
  Append(Channel::Main, {{"property", name}, {"value", value}});
}

void LocalAnalytics::Append(Channel channel, Json::Object entry) const {
  if (IsFailing()) return;
  const auto now = static_cast<int64_t>(DateTime::UtcNow().UnixSeconds());
  // Put at the front so that each line starts with its time and service.
  entry.insert(entry.begin(), {{"time", now}, {"service", EnumName(channel)}});
  const std::string line = Json(std::move(entry)).Dump() + '\n';

  const std::filesystem::path file = DataDirectory::PathOf(kFile);
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  // A missing file sets the error, so nothing is moved on the first write. With the default limit
  // of 1048576, a file of 1048000 bytes and a line of 600 triggers the move.
  if (!error && size + line.size() > bytesPerFile) {
    std::filesystem::rename(file, DataDirectory::PathOf(kOlderFile), error);
    // The entry is dropped here, which keeps the full file from growing.
    if (error) return LogError("{} is full and cannot be moved aside: {}", kFile, error.message());
  }
  if (!(std::ofstream(file, std::ios::app) << line << std::flush)) LogError("{} cannot be written", kFile);
}

List<Json> LocalAnalytics::ReadAll() {
  List<Json> entries;
  for (const char* file : {kOlderFile, kFile}) {
    for (const std::string& line : Split(DataDirectory::Read(file).value_or(""), '\n')) {
      if (auto entry = Json::TryParse(line)) entries.push_back(std::move(*entry));
    }
  }
  return entries;
}

}  // namespace platform
