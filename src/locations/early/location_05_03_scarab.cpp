#include "locations/early/location_05_03_scarab.h"

namespace locations {

REGISTER(KX_Scarab_location_05_03) { type.Base<KxCounter>(); }

}  // namespace locations
