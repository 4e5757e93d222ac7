// A translation file: the lines of a language, of the consent screens or of the emoji table.
#include "platform/content/xml.h"

#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    platform::ReadXmlChildren({reinterpret_cast<const char*>(data), size});
  } catch (const std::runtime_error&) {
    // refused as not XML, which the loaders report with the file's name
  }
  return 0;
}
