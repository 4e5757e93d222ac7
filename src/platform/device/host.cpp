/*
 * Carries out what the game asks of its host, and keeps a short record of the requests. Each
 * public request is recorded first and then shown as a toast, put on the clipboard or handed to
 * the desktop's opener; the last two touch the desktop only if the profile's onDesktop is set. The
 * opener runs in the background, so OpenAddress and OpenFile return true before anyone knows
 * whether a page appeared. A failure shows up later as a toast.
 */
#include "platform/device/host.h"

#include <SDL.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <chrono>
#include <thread>

#include "platform/core/log.h"
#include "platform/core/static.h"
#include "platform/core/strings.h"
#include "platform/device/device.h"
#include "platform/device/toast.h"
#include "platform/net/web.h"
#include "platform/scene/future.h"

namespace platform {
namespace {

constexpr int kRequestsKept = 100;

Static<List<std::string>> requests;
Static<std::string> noBrowserText{"No browser could open the page."};

void Record(std::string_view method, std::string_view text = {}) {
  // At the limit the oldest entry makes room, so the list never holds more than 100.
  if (requests->Count() == kRequestsKept) requests->RemoveAt(0);
  // Trim removes the space left behind the method when there is no text. Its view points into the
  // temporary string, which lives until this statement ends, long enough for the copy into the
  // list.
  requests->emplace_back(Trim(fmt::format("{} {}", method, text)));
  Log("Host: {}", requests->back());
}

/// Runs the desktop's opener on the address and waits for its answer. One that is still busy after a while has found
/// something to show the address with.
bool RunOpener(const std::string& address) {
  constexpr auto kPatience = std::chrono::seconds(10);
  constexpr auto kPoll = std::chrono::milliseconds(50);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  // The opener gets /dev/null for all three streams, so it can neither read the game's input nor
  // write into its output.
  posix_spawn_file_actions_addopen(&quiet, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::string program = "xdg-open";
  // posix_spawnp wants an argument list of mutable pointers closed by a null. `program` and
  // `address` must outlive the call, as the array only points at them.
  std::array<char*, 3> arguments{program.data(), const_cast<char*>(address.c_str()), nullptr};
  pid_t opener = 0;
  const int spawned = posix_spawnp(&opener, program.c_str(), &quiet, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&quiet);
  if (spawned != 0) return false;

  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  int status = 0;
  // With WNOHANG, waitpid returns 0 as long as the child is running, so the loop polls every 50 ms
  // until it ends or ten seconds have gone by.
  while (waitpid(opener, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      // It is left to finish on its own, and reaped when it does.
      std::thread([opener] { waitpid(opener, nullptr, 0); }).detach();
      return true;
    }
    std::this_thread::sleep_for(kPoll);
  }
  // Only a normal exit with code 0 counts as opened; an opener ended by a signal has failed.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

void Host::ToastMessage(std::string_view text) {
  Record("ToastMessage", text);
  ShowToast(text);
}

void Host::Share(std::string_view text) {
  Record("Share", text);
  // Off the desktop the clipboard is left alone and the copy is reported as done, so tests see the
  // same toast without SDL being called.
  const bool copied = !Device::Profile().onDesktop || SDL_SetClipboardText(std::string(text).c_str()) == 0;
  ShowToast(copied ? "Copied to the clipboard" : "The clipboard cannot be used");
}

bool Host::OpenAddress(std::string_view address) {
  if (!Web::IsWebAddress(address)) {
    LogWarning("Not opening \"{}\": it is no web address.", address);
    return false;
  }
  Record("OpenAddress", address);
  if (Device::Profile().onDesktop) OpenWithSystem(std::string(address));
  return true;
}

bool Host::OpenFile(const std::filesystem::path& file) {
  // Passing an error code makes the check return false where it would otherwise throw, for
  // instance on an unreadable directory.
  std::error_code missing;
  if (!std::filesystem::is_regular_file(file, missing)) {
    LogWarning("Not opening {}: there is no such file.", file.string());
    return false;
  }
  const std::string path = std::filesystem::absolute(file).lexically_normal().string();
  Record("OpenFile", path);
  std::string address = "file://";
  for (const std::string& part : Split(path, '/')) address += (part.empty() ? "" : "/") + Web::PercentEncode(part);
  if (Device::Profile().onDesktop) OpenWithSystem(address);
  return true;
}

void Host::SetNoBrowserText(std::string text) { noBrowserText = std::move(text); }

void Host::OpenWithSystem(const std::string& address) {
  // The address is one argument of the system's opener; no shell sees it. The opener's answer is the only sign that
  // something could show it, and it may take a while to come.
  InBackground([address] { return RunOpener(address); }).Then([](const bool& opened) {
    // The text is read when the answer arrives, so a language change in the meantime is respected.
    // The notice goes through ToastMessage and so appears among the requests as well.
    if (!opened) ToastMessage(*noBrowserText);
  });
}

void Host::OpenAppSettings() {
  Record("OpenAppSettings");
  ShowToast("Check the connection in your system's settings");
}

std::string Host::EmojiDecoder(std::string_view text) {
  std::string decoded;
  while (!text.empty()) {
    uint8_t byte = 0;
    const char* start = text.data();
    // Both characters after the percent sign must be hex digits, which holds only if from_chars
    // stops right behind them. "%41" becomes "A", while "%4G" and a percent sign at the end stay
    // as they are. Decoded bytes are not read again, so "%2541" gives "%41".
    const bool isEscape =
        text.size() >= 3 && *start == '%' && std::from_chars(start + 1, start + 3, byte, 16).ptr == start + 3;
    decoded += isEscape ? static_cast<char>(byte) : *start;
    text.remove_prefix(isEscape ? 3 : 1);
  }
  return decoded;
}

// The two known methods record themselves, so they return before the Record at the end.
// "ToastMessage" needs at least one argument, "MiscellaneousFunction" one, and its "Share" a
// second.
void Host::Call(std::string_view method, const List<std::string>& arguments) {
  if (method == "ToastMessage") return ToastMessage(arguments[0]);
  if (method == "MiscellaneousFunction" && arguments[0] == "Share") return Share(arguments[1]);
  Record(method, Join(arguments, " "));
}

const List<std::string>& Host::Requests() { return requests; }

}  // namespace platform
