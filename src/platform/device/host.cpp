#include "platform/device/host.h"

#include <SDL.h>

#include <charconv>

#include "platform/core/log.h"
#include "platform/core/static.h"
#include "platform/core/strings.h"
#include "platform/device/device.h"
#include "platform/device/toast.h"
#include "platform/net/web.h"

namespace platform {
namespace {

constexpr int kRequestsKept = 100;

Static<List<std::string>> requests;

void Record(std::string_view method, std::string_view text = {}) {
  if (requests->Count() == kRequestsKept) requests->RemoveAt(0);
  requests->emplace_back(Trim(fmt::format("{} {}", method, text)));
  Log("Host: {}", requests->back());
}

}  // namespace

void Host::ToastMessage(std::string_view text) {
  Record("ToastMessage", text);
  ShowToast(text);
}

void Host::Share(std::string_view text) {
  Record("Share", text);
  const bool copied = !Device::Profile().onDesktop || SDL_SetClipboardText(std::string(text).c_str()) == 0;
  ShowToast(copied ? "Copied to the clipboard" : "The clipboard cannot be used");
}

bool Host::OpenAddress(std::string_view address) {
  if (!Web::IsWebAddress(address)) {
    LogWarning("Not opening \"{}\": it is no web address.", address);
    return false;
  }
  Record("OpenAddress", address);
  // SDL hands the address to xdg-open as one argument; no shell sees it.
  if (!Device::Profile().onDesktop || SDL_OpenURL(std::string(address).c_str()) == 0) return true;
  ShowToast(fmt::format("No browser could open {}", address));
  return false;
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
    const bool isEscape =
        text.size() >= 3 && *start == '%' && std::from_chars(start + 1, start + 3, byte, 16).ptr == start + 3;
    decoded += isEscape ? static_cast<char>(byte) : *start;
    text.remove_prefix(isEscape ? 3 : 1);
  }
  return decoded;
}

void Host::Call(std::string_view method, const List<std::string>& arguments) {
  if (method == "ToastMessage") return ToastMessage(arguments[0]);
  if (method == "MiscellaneousFunction" && arguments[0] == "Share") return Share(arguments[1]);
  Record(method, Join(arguments, " "));
}

const List<std::string>& Host::Requests() { return requests; }

}  // namespace platform
