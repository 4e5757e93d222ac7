/*
 * Fetches web addresses with curl on a background thread and answers through a `Future`. `Get`
 * turns away what must not be sent, then shares a `Transfer` between `Perform`, which fills in its
 * response, and a callback that delivers it. The response belongs to the thread until `Perform`
 * returns, and to the callback after that. `GetTexture` builds on `Get`.
 */
#include "platform/net/web.h"

#include <curl/curl.h>

#include <atomic>

#include "platform/device/device.h"

namespace platform {
namespace {

constexpr const char* kProtocols = "http,https";
// These are `long` because `curl_easy_setopt` takes variable arguments and reads a `long` for such
// options; an `int` would not be converted.
constexpr long kConnectSeconds = 10, kSilentSeconds = 20, kMostRedirects = 5;

/// One request, shared between its thread and the main one.
struct Transfer {
  std::string address;
  WebLimits limits;
  // Atomic because it may be set while the transfer's thread reads it. It starts out false.
  std::atomic<bool> abandoned;
  WebResponse response;
};

/// Goes with the request's callback, so that the app does not wait for a slow server when it ends.
struct Interest {
  ~Interest() { transfer->abandoned = true; }
  std::shared_ptr<Transfer> transfer;
};

size_t Receive(char* bytes, size_t, size_t count, void* context) {
  Transfer& transfer = *static_cast<Transfer*>(context);
  // Curl takes a count other than the one it passed as a failure, and ends with
  // `CURLE_WRITE_ERROR`. Under the default limit of 4194304 bytes, a body of 4194000 can still
  // take a piece of 304, but not one of 400.
  if (transfer.response.body.size() + count > transfer.limits.bytes) return 0;
  transfer.response.body.append(bytes, count);
  return count;
}

// Curl asks this again and again during a transfer, and stops at any result but 0.
int IsAbandoned(void* context, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<Transfer*>(context)->abandoned;
}

void Configure(CURL* curl, Transfer& transfer) {
  curl_easy_setopt(curl, CURLOPT_URL, transfer.address.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, kProtocols);
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMostRedirects);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  // Keeps curl from using signals for its timeouts, which does not go well with several threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(transfer.limits.seconds));
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kSilentSeconds);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Receive);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  // Curl calls the progress function only with this set to 0; otherwise an abandoned transfer
  // would run on.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &IsAbandoned);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
}

void Perform(Transfer& transfer) {
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
  CURLcode code = CURLE_FAILED_INIT;
  long status = 0;
  if (curl) {
    Configure(curl.get(), transfer);
    code = curl_easy_perform(curl.get());
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
  }

  WebResponse& response = transfer.response;
  response.status = static_cast<int>(status);
  // The result stays at its default, `NetworkError`, and no partial body gets out. A 200 that is
  // cut off sets `wrongLength`; a 404 that runs past the limit does not.
  if (code != CURLE_OK) {
    response.body.clear();
    response.wrongLength = status / 100 == 2 && (code == CURLE_PARTIAL_FILE || code == CURLE_WRITE_ERROR);
    response.error = code == CURLE_WRITE_ERROR ? "The answer is too long" : curl_easy_strerror(code);
  } else if (status / 100 != 2) {
    response.result = WebResponse::Result::HttpError;
    response.error = fmt::format("HTTP {}", status);
  } else {
    response.result = WebResponse::Result::Ok;
  }
}

bool IsPlaceholder(std::string_view address) {
  const std::string_view rest = address.substr(address.find("//") + 2);
  return rest.substr(0, rest.find_first_of(":/?#")).ends_with(".invalid");
}

}  // namespace

Future<WebResponse> Web::Get(std::string address, WebLimits limits) {
  if (!IsWebAddress(address)) return Future<WebResponse>::Of({.error = "It is no web address"});
  if (!Device::IsOnline() || IsPlaceholder(address)) return Future<WebResponse>::Of({.error = "No connection"});
  // A static is initialized once, here before the first request starts its thread.
  [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);

  const auto transfer = std::make_shared<Transfer>();
  transfer->address = std::move(address);
  transfer->limits = limits;
  // The thread holds the transfer but not the interest, or it would keep its own request wanted.
  // It is shared because destroying a mere copy of an `Interest` would already abandon the
  // transfer.
  const auto interest = std::make_shared<Interest>();
  interest->transfer = transfer;
  const Future<WebResponse> answer;
  InBackground([transfer] { Perform(*transfer); },
               [interest, answer] { answer.Deliver(std::move(interest->transfer->response)); });
  return answer;
}

Future<TexturePtr> Web::GetTexture(std::string address) {
  const Future<TexturePtr> answer;
  Get(address).Then([address, answer](const WebResponse& response) {
    const TexturePtr texture = response.IsOk() ? Texture::FromPng(response.body) : nullptr;
    // A missing texture has two causes: the request failed, or it went well but brought something
    // other than a PNG.
    if (!texture) LogWarning("{}: {}", address, response.IsOk() ? "It is no PNG picture" : response.error);
    answer.Deliver(texture);
  });
  return answer;
}

bool Web::IsWebAddress(std::string_view address) {
  // Letters are compared as unsigned, since the bytes of UTF-8 could otherwise be negative and
  // pass for control characters. The scheme must be in small letters.
  return (address.starts_with("https://") || address.starts_with("http://")) &&
         std::ranges::none_of(address, [](unsigned char letter) { return letter < ' '; });
}

std::string Web::PercentEncode(std::string_view text) {
  std::string encoded;
  for (const unsigned char letter : text) {
    // Bytes from 0x80 on are ruled out first, as `isalnum` depends on the locale. The text "a/b é"
    // in UTF-8 becomes "a%2Fb%20%C3%A9".
    const bool plain = letter < 0x80 && (std::isalnum(letter) || Contains("-._~", std::string(1, letter)));
    encoded += plain ? std::string(1, letter) : fmt::format("%{:02X}", letter);
  }
  return encoded;
}

}  // namespace platform
