#pragma once

#include "platform/scene/component.h"

namespace platform {

/// A field of text. It only holds the text: there is no typing into it.
class TextField final : public Component {
 public:
  static void Describe(Type<TextField>& type);

  std::string text;
};

}  // namespace platform
