/*
 * Registers a material's fields and reads its named floats without adding missing ones.
 */
#include "platform/graphics/material.h"

namespace platform {

REGISTER(Material) { FIELDS(shader, color, floats); }

float Material::GetFloat(const std::string& name) const {
  const auto found = floats.find(name);
  return found == floats.end() ? 0 : found->second;
}

}  // namespace platform
