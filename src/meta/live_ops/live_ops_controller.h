#pragma once

#include "meta/live_ops/live_ops_field.h"

namespace meta {

// PENDING: the live events' settings record.
struct LiveOpsData {
  struct Field {
    List<LiveOpsField> liveOpsList;
  };
  Field field;
};

// PENDING: the live-event client.
class LiveOpsController : public Component {
 public:
  static inline Ref<LiveOpsController> instance;

  void TryUpdateScore() {}

  Shared<LiveOpsData> liveOpsSettings;
};

}  // namespace meta
