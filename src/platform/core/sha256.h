#pragma once

#include <string>
#include <string_view>

namespace platform {

/// The digest in lower-case hexadecimal. Any thread may call this.
std::string Sha256(std::string_view bytes);

}  // namespace platform
