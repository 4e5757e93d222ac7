/*
 * Passes pointer events on to the virtual handlers only while isAcitve is true, so a subclass need
 * not test the flag itself.
 */
#include "room/inventory/inventory_object.h"

namespace room {

REGISTER(InventoryObject) { FIELDS(isAcitve); }

REGISTER(ClickableInventoryObject) { type.Base<InventoryObject>(); }

void InventoryObject::OnPointerClick(const PointerEvent&) {
  if (isAcitve) Click();
}

void InventoryObject::OnPointerDown(const PointerEvent&) {
  if (isAcitve) Press();
}

void InventoryObject::OnPointerUp(const PointerEvent&) {
  if (isAcitve) Release();
}

}  // namespace room
