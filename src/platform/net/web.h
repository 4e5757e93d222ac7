// Web requests. They run off the main thread, within limits, and check certificates.
#pragma once

#include "platform/graphics/texture.h"
#include "platform/scene/future.h"

namespace platform {

struct WebResponse {
  enum class Result {
    Ok,
    NetworkError,  ///< no whole answer came: no connection, a refused address, a cut or a limit
    HttpError,     ///< the server answered, and said no
  };

  bool IsOk() const { return result == Result::Ok; }

  Result result = Result::NetworkError;
  int status = 0;
  std::string body;
  std::string error;  // a sentence for the log; empty when all went well
  /// A network error in which the server did answer, but the answer broke off or ran past its limit.
  bool wrongLength = false;
};

struct WebLimits {
  int seconds = 20;
  size_t bytes = 4 << 20;
};

class Web {
 public:
  /// Only http and https are spoken, after a redirect too. While the device is offline nothing is sent, and neither
  /// for an empty address or a host that ends in ".invalid": these stand for a service that is not configured.
  static Future<WebResponse> Get(std::string address, WebLimits limits = {});
  /// A PNG picture. Empty after any error, which is logged.
  static Future<TexturePtr> GetTexture(std::string address);

  static bool IsWebAddress(std::string_view address);
  /// Makes any text safe as one piece of an address.
  static std::string PercentEncode(std::string_view text);
};

}  // namespace platform
