#pragma once

#include "game.h"

namespace room {

/// A place in the game scene that each level fills with its content of one kind.
class AddressablesHolder final : public Component {
 public:
  /// The member name is the first label of the content.
  enum class AddressableType {
    InteractableAssets,
    ZoomZoneAssets,
    AssetBarAssets,
    ActionListeners,
    CraftingAssets,
    Environment,  // shared by the levels of a world
    LevelUniqueEnvironment,
  };

  static void Describe(Type<AddressablesHolder>& type);

  AddressableType type = AddressableType::InteractableAssets;
};

}  // namespace room
