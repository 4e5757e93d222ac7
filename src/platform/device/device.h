#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/math.h"

namespace platform {

enum class Reachability { NotReachable, MobileData, LocalNetwork };
enum class Orientation { LandscapeLeft, LandscapeRight };

/// The phone that the game believes it runs on. Tests and play scripts change it to suit them.
struct DeviceProfile {
  std::string locale = "en_US";
  std::string model = "Phone";
  std::string name = "Player";
  int apiLevel = 33;
  /// The services that ship live on this machine, so they can be reached whatever its network does.
  Reachability reachability = Reachability::LocalNetwork;
  Orientation orientation = Orientation::LandscapeLeft;
  float cutOutLeft = 0, cutOutRight = 0;  // pixels that a notch hides
  std::optional<int> freeMegabytes;       // measured in the data directory unless given
  /// Whether the browser, the clipboard and the screen saver of the desktop are really used.
  bool onDesktop = false;
};

/// What the game asks about the device and the app itself. host.h has what it asks them to do.
class Device {
 public:
  static DeviceProfile& Profile();
  /// Takes the locale and the names from this machine, and lets requests reach its desktop.
  static void UseDesktop();

  static int VersionCode();
  static std::string VersionName();
  static std::string PackageName();

  /// As "pt_BR" or "de".
  static std::string Locale() { return Profile().locale; }
  /// The locale's language alone, as "pt".
  static std::string LanguageCode();
  static std::string Model() { return Profile().model; }
  static std::string Name() { return Profile().name; }
  static int ApiLevel() { return Profile().apiLevel; }
  static int FreeMegabytes();

  static Reachability Network() { return Profile().reachability; }
  static bool IsOnline() { return Network() != Reachability::NotReachable; }

  static Orientation ScreenOrientation() { return Profile().orientation; }
  /// The part of the screen that no cut-out hides, in pixels.
  static Rect SafeArea();
  /// True: the screen never sleeps. False: it follows the system's setting.
  static void KeepAwake(bool awake);

  /// Ends the app after this tick.
  static void Quit();
  static bool QuitRequested();
};

}  // namespace platform
