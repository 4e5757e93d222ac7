#pragma once

#include "room/inventory/inventory_object.h"

namespace room {

/// A tap selects the item, or opens the close-up view in which it is looked at or put together.
class SelectableInventoryObject final : public InventoryObject {
 public:
  static void Describe(Type<SelectableInventoryObject>& type);
  void SetSelectActive(bool active) { isAcitve = active; }

 private:
  void Click() override;
};

}  // namespace room
