/*
 * Sets a rectangle's height from its text during layout.
 */
#include "platform/ui/fit_to_text.h"

#include "platform/scene/type.h"
#include "platform/text/text.h"

namespace platform {

REGISTER(FitToText) {
  type.Base<Layout>();
  type.Require("it needs a Text and a UiRect", [](const FitToText& it) { return it.Get<Text>() && it.Get<UiRect>(); });
}

void FitToText::Arrange() {
  const Ref<Text> text = Get<Text>();
  text->minScale = 1;
  // Rounded up to whole pixels; axis 1 leaves the width alone.
  Claim(glm::ceil(text->Extent()), 1);
}

}  // namespace platform
