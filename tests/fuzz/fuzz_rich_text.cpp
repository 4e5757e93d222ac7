// Text with rich-text tags, as translations and remote texts write it.
#include "platform/text/markup.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const platform::StyledText& styled : {platform::ParseMarkup(text, 36), platform::PlainText(text)}) {
    // Styles are matched to characters by index.
    if (styled.styles.size() != styled.characters.size()) std::abort();
    for (const platform::CharacterStyle& style : styled.styles) {
      // Without links only -1 passes. The cast keeps the comparison signed; against an unsigned
      // size, -1 would count as huge and abort.
      if (style.link < -1 || style.link >= static_cast<int>(styled.links.size())) std::abort();
      if (!(style.scale > 0)) std::abort();
    }
  }
  return 0;
}
