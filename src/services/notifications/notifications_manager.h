#pragma once

#include "game.h"

namespace services {

// PENDING: local notifications.
class NotificationsManager : public Component {
 public:
  static inline Ref<NotificationsManager> instance;

  void GetNotifications() {}
};

}  // namespace services
