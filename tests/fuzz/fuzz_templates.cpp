// A content document and the templates that it uses, expanded as the content build does. The input is the document;
// or a templates file, a line "%%", and the document.
#include <stdexcept>

#include "pack/expander.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t split = input.find("\n%%\n");
  const std::string_view templates = split == input.npos ? "{}" : input.substr(0, split);
  const std::string_view document = split == input.npos ? input : input.substr(split + 4);
  try {
    pack::Library library;
    library.documents["props/templates.json"] = pack::ParseJson(templates);
    library.documents["props/fuzz.json"] = pack::ParseJson(document);
    const pack::Json& shared = library.documents["props/templates.json"];
    if (!shared.is_object()) return 0;
    for (const auto& member : shared.items()) {
      library.templates.emplace(member.key(), pack::Template{&member.value(), "props/templates.json"});
    }
    if (pack::NeedsArguments(library.documents["props/fuzz.json"])) return 0;
    pack::ExpandDocument(library, "props/fuzz.json");
  } catch (const std::exception&) {
    // refused, with a reason, as the content build refuses bad content
  }
  return 0;
}
