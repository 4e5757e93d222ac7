/*
 * Answers questions about the device from one changeable profile, which starts with fixed defaults
 * and takes on this machine's values once UseDesktop is called. The profile and the quit request
 * are `Static`, so ResetStatics returns both to their defaults, and UseDesktop must then be called
 * again.
 */
#include "platform/device/device.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <cstring>

#include "platform/core/static.h"
#include "platform/graphics/screen.h"
#include "platform/storage/data_directory.h"

namespace platform {
namespace {

constexpr int kVersionCode = 1;
constexpr const char* kVersionName = "1.0.0";
constexpr const char* kPackageName = "org.latchkey.game";
constexpr int kMegabyteBits = 20;

Static<DeviceProfile> profile;
Static<bool> quitRequested;

/// "pt_BR" from "pt_BR.UTF-8"; nothing when the environment names no language.
std::optional<std::string> EnvironmentLocale() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // A variable that is set but empty counts as unset, and the next one is asked.
    if (!value || !*value) continue;
    const std::string locale(value, std::strcspn(value, ".@"));
    // The first variable with a value decides, even if it names no language: LC_ALL=C with
    // LANG=de_DE gives nothing, not "de_DE".
    if (locale == "C" || locale == "POSIX") break;
    return locale;
  }
  return std::nullopt;
}

}  // namespace

// ResetStatics deletes the object behind this reference, so it must not be kept across a reset.
DeviceProfile& Device::Profile() { return profile; }

void Device::UseDesktop() {
  profile->onDesktop = true;
  profile->locale = EnvironmentLocale().value_or(profile->locale);
  if (utsname system; uname(&system) == 0) {
    profile->model = fmt::format("{} {}", system.sysname, system.machine);
    profile->name = system.nodename;
  }
}

int Device::VersionCode() { return kVersionCode; }
std::string Device::VersionName() { return kVersionName; }
std::string Device::PackageName() { return kPackageName; }
// Without a separator the find gives npos and substr returns the whole locale, so "de" stays "de".
std::string Device::LanguageCode() { return profile->locale.substr(0, profile->locale.find_first_of("_-")); }

int Device::FreeMegabytes() {
  if (profile->freeMegabytes) return *profile->freeMegabytes;
  const uintmax_t bytes = std::filesystem::space(DataDirectory::PathOf(".")).available;
  // Shifting by 20 bits divides by 1,048,576. The cap comes before the cast, since a very large
  // disk could exceed an int.
  return static_cast<int>(std::min<uintmax_t>(bytes >> kMegabyteBits, INT32_MAX));
}

Rect Device::SafeArea() { return {Vec2(profile->cutOutLeft, 0), Screen::Size() - Vec2(profile->cutOutRight, 0)}; }

void Device::KeepAwake(bool awake) {
  if (profile->onDesktop) awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

// This only raises a flag; nothing stops here, and the caller runs on.
void Device::Quit() { quitRequested = true; }
bool Device::QuitRequested() { return quitRequested; }

}  // namespace platform
