#pragma once

#include "minigames/code/kx_counter.h"

namespace locations {

/// The scarabs' counter: the library's, under its room's name.
class KX_Scarab_location_05_03 final : public KxCounter {
 public:
  static void Describe(Type<KX_Scarab_location_05_03>& type);
};

}  // namespace locations
