#pragma once

#include "platform/ui/layout.h"

namespace platform {

/// Makes its rectangle as high as the lines of the `Text` beside it, which then never has to shrink.
class FitToText final : public Layout {
 public:
  static void Describe(Type<FitToText>& type);
  FitToText() { fit = true; }
  void Arrange() override;
};

}  // namespace platform
