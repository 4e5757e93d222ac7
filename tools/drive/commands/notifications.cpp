// The notifications that the game has planned, and taps on them.
#include "platform/online/local/local_notifications.h"
#include "session.h"

namespace drive {

// Taps a delivered notification, or tells what is planned. A tap takes one of two paths: a closed
// game is launched with the ID in its options, a running one gets the tap and is then brought to
// the foreground.
COMMAND("tap-notification", "ID", "opens the game by that notification: from the background, or with a launch") {
  const int id = static_cast<int>(args.Number());
  if (!session.IsRunning()) {
    session.options.notification = id;
    return session.Run("launch");
  }
  // Checked before the tap, so an ID that is still only planned fails here.
  if (Notifications::Get().StatusOf(id) != Notifications::Status::Delivered) Fail("it has not been delivered");
  Notifications::Get().Tap(id);
  session.Run("foreground");
}

CONDITION("notification", "ID [COMPARISON]", "it is planned; or compares so, as \"2026-03-01 09:30 Its text\"") {
  const auto& schedule = dynamic_cast<LocalNotifications&>(Notifications::Get()).Schedule();
  const auto planned = schedule.find(static_cast<int>(args.Number()));
  if (planned == schedule.end()) return {false, "it is not planned"};
  const std::string time = planned->second.fireTime.ToString();
  // Cuts the time at its last colon, so 2026-03-01 09:30:00 is compared as 2026-03-01 09:30,
  // followed by the text.
  const std::string seen = fmt::format("{} {}", time.substr(0, time.rfind(':')), planned->second.text);
  return args.Empty() ? Finding{true, "it is planned for " + seen} : Compare("the notification", seen, args);
}

}  // namespace drive
