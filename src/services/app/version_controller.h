#pragma once

#include "game.h"

namespace services {

/// Knows the app's version, and the one under which the game was first started.
class VersionController final : public Component {
 public:
  static void Describe(Type<VersionController>& type);
  /// The version code; 0 until the controller is created.
  static inline Static<int> CURRENT_VERSION;
  /// This run stored the start version.
  static inline Static<bool> FIRST_ENTER;

  static int GetCurrentVersion();
  static std::string GetCurrentVersionName();
  static int GetStartVersion();
  static bool IsStartVersionAfterInclude(int version) { return GetStartVersion() >= version; }
  static bool IsStartVersionBeforeExclude(int version) { return GetStartVersion() < version; }
  /// False once the app has been updated.
  static bool IsLatestVersion() { return *CURRENT_VERSION == GetStartVersion(); }

  void SetVersionStarted();
  void LogujZaTest() const;

 private:
  void Awake() override;
};

}  // namespace services
