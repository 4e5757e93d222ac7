#pragma once

#include "game.h"

namespace services {

/// Asks for an app-open advert when the player comes back after a while.
class AppOpenController final : public Component {
 public:
  static void Describe(Type<AppOpenController>& type);

 private:
  void OnBackground(bool inBackground) override;

  float timeOfLeave = 0;  // real seconds since the launch
};

}  // namespace services
