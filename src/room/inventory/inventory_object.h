#pragma once

#include "game.h"
#include "platform/ui/pointer.h"

namespace room {

/// Takes the touches on a slot of the bar.
class InventoryObject : public Component, public PointerListener {
 public:
  static void Describe(Type<InventoryObject>& type);

  /// While false it ignores touches.
  bool isAcitve = true;

 protected:
  virtual void Click() {}
  virtual void Press() {}
  virtual void Release() {}

 private:
  void OnPointerClick(const PointerEvent&) final;
  void OnPointerDown(const PointerEvent&) final;
  void OnPointerUp(const PointerEvent&) final;
};

/// Takes a slot's touches and does nothing with them.
class ClickableInventoryObject final : public InventoryObject {
 public:
  static void Describe(Type<ClickableInventoryObject>& type);
};

}  // namespace room
