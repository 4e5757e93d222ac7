#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The folder where everything that outlives a run is kept. Files are named relative to it ("AvatarImages/7.png"; a
/// leading slash is allowed), and a name that would lead out of it is a fault.
class DataDirectory {
 public:
  /// The file by which a copy of the game claims the folder.
  static constexpr const char* kLockName = "lock";

  /// latchkey/ in the user's XDG data directory.
  static std::filesystem::path Default();
  /// Creates the folder if need be and claims it. Throws a sentence if it cannot, or if another copy of the game has
  /// it.
  static void Open(const std::filesystem::path& folder);
  static void Close();

  static std::filesystem::path PathOf(std::string_view name);
  static bool Exists(std::string_view name);
  /// The whole file, or nothing if it is missing or unreadable.
  static std::optional<std::string> Read(std::string_view name);
  /// Replaces the file whole or not at all, even if the power fails, and creates its folders. A failure is logged.
  [[nodiscard]] static bool Write(std::string_view name, std::string_view bytes);
  /// Whether there was such a file to remove.
  static bool Remove(std::string_view name);

  /// Tells the player, on screen and in the log, that something cannot be saved: once, and then again only after
  /// something has been saved in between, so that a full disk is one message and not one for every file or tick.
  static void ReportSavingFailed(std::string_view line);
  /// Something has been saved: a later failure is news again.
  static void ReportSaved();
  /// The notice on screen, in the language of the screens.
  static void SetSavingFailedNotice(std::string text);
};

}  // namespace platform
