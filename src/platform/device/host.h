#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/list.h"

namespace platform {

/// What the game asks of the phone's host application and its utility plugin.
class Host {
 public:
  /// Shows a short notice over everything.
  static void ToastMessage(std::string_view text);
  /// Offers a text to other apps: on a desktop, through the clipboard.
  static void Share(std::string_view text);
  /// Hands an http or https address to the browser. Any other is refused, with false. Where nothing can show it, the
  /// player is told so a little later.
  static bool OpenAddress(std::string_view address);
  /// Shows one of the game's own files, such as a page that comes with it, as the address does. False when it is
  /// missing.
  static bool OpenFile(const std::filesystem::path& file);
  /// What the player is told when nothing could show a page, in the language of the screens.
  static void SetNoBrowserText(std::string text);
  /// Opens the system's settings page for the app; a desktop has none, and says so.
  static void OpenAppSettings();
  /// Turns each escape %XX into that byte of UTF-8.
  static std::string EmojiDecoder(std::string_view text);

  /// A method of the host application by name: "ToastMessage" {text}, "MiscellaneousFunction" {"Share", text}.
  /// Others, like the start notice, ask nothing of a desktop and are only recorded.
  static void Call(std::string_view method, const List<std::string>& arguments = {});

  /// The latest requests, oldest first, each as "Method text": for tests and play scripts.
  static const List<std::string>& Requests();

 private:
  static void OpenWithSystem(const std::string& address);
};

}  // namespace platform
