// Routines that fill a list of the caller's, which must outlive them.
#pragma once

#include "game.h"
#include "platform/content/content.h"

namespace services {

struct AddressableLocationLoader {
  /// Appends the locations that carry the label. A failed look-up appends none and ends the routine with its error.
  static Routine GetAll(std::string label, List<ContentLocation>& loadedLocations);
};

struct CreateAddressablesLoader {
  /// Instantiates each at the top of the scene, and appends it; one that failed as empty.
  static Routine ByLoadedAddress(List<ContentLocation> loadedLocations, List<Ref<Node>>& createdObjs);
};

}  // namespace services
