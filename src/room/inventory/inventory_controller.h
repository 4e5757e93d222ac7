#pragma once

#include "game.h"
#include "platform/ui/scroll_view.h"

namespace room {

/// Direct switches on the bar's scroll view, for scenes to bind. The game itself goes through `AssetBar`.
class InventoryController final : public Component {
 public:
  static void Describe(Type<InventoryController>& type);

  /// Shows every slot of that name.
  void AddToInventory(std::string_view interactableName);
  void StartMovingObject() { inventoryScrollRect->vertical = false; }
  void DropObject() { inventoryScrollRect->vertical = true; }

 private:
  Ref<ScrollView> inventoryScrollRect;
};

}  // namespace room
