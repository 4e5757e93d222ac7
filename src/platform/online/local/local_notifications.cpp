/*
 * Holds notifications in a map by id and rewrites the whole file after a change to it. Times are
 * local in memory and UTC seconds on disk. Channels and the tapped id are not saved, so they start
 * empty in each run.
 */
#include "platform/online/local/local_notifications.h"

#include "platform/core/log.h"
#include "platform/storage/data_directory.h"

namespace platform {

constexpr const char* kScheduleFile = "notifications.json";

LocalNotifications::LocalNotifications() {
  const auto stored = Json::TryParse(DataDirectory::Read(kScheduleFile).value_or(""));
  if (!stored || !stored->IsArray()) return;
  for (const Json& entry : stored->Items()) {
    // One bad entry is skipped without losing the others.
    if (!entry["id"].IsInteger() || !entry["title"].IsString() || !entry["text"].IsString()) continue;
    if (!entry["unixTime"].IsNumber()) continue;
    const int id = static_cast<int>(entry["id"].AsInteger());
    schedule[id] = {.id = id,
                    .title = entry["title"].AsString(),
                    .text = entry["text"].AsString(),
                    .fireTime = DateTime::FromUnixSeconds(entry["unixTime"].AsNumber()).ToLocal()};
  }
}

void LocalNotifications::Send(const Notification& notification) {
  // Channels must be registered again in each run before anything is sent.
  if (!channels.contains(notification.channel)) return LogError("There is no channel {}", notification.channel);
  // Sending an id again replaces the earlier notification.
  schedule[notification.id] = notification;
  Store();
}

Notifications::Status LocalNotifications::StatusOf(int id) const {
  // Comes first so that a tapped id counts as delivered even if it is not in the schedule.
  if (tapped == id) return Status::Delivered;
  if (!schedule.contains(id)) return Status::Unknown;
  return schedule.at(id).fireTime <= DateTime::Now() ? Status::Delivered : Status::Scheduled;
}

void LocalNotifications::CancelAll() {
  tapped.reset();
  // The exchange empties the schedule and tells whether it held anything; if not, the file is left
  // alone.
  if (!std::exchange(schedule, {}).empty()) Store();
}

void LocalNotifications::Store() const {
  Json entries = Json::Array();
  for (const auto& [id, sent] : schedule) {
    entries.Push(Json::Object{
        {"id", id}, {"unixTime", sent.fireTime.ToUtc().UnixSeconds()}, {"title", sent.title}, {"text", sent.text}});
  }
  if (!DataDirectory::Write(kScheduleFile, entries.Dump())) LogError("The notifications could not be kept");
}

}  // namespace platform
