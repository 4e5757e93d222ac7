#pragma once

#include "game.h"

namespace services {

/// What the gate asks of the consent service.
class GDPRBridge {
 public:
  struct TestMode {
    static void Describe(Type<TestMode>& type);

    bool testModeActive = false;
    std::string testDeviceHasId;
  };

  static void SetTestMode(const TestMode& testModedata);
  static void SetNewKillSwitchLink(std::string_view newKillSwitchLink);
  /// True when the service's own form was accepted or none is needed. False leaves it to the game's own screen, as a
  /// failed call does too.
  static Future<bool> RequestGDPRStatus(bool isUnderAge);
};

}  // namespace services
