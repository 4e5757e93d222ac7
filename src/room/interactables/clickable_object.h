#pragma once

#include "room/interactables/interactable_object.h"

namespace room {

/// A thing to tap. A press on it that travels far or lasts long pans the room instead.
class ClickableObject : public InteractableObject {
 public:
  static void Describe(Type<ClickableObject>& type);

  void MouseDown(Vec3 mousePosition) override;
  void MouseDrag(Vec3 mousePosition) override;
  void MouseUp(Vec3 mousePosition, bool isClick) override;

  /// Reports the tap, unless it counts as dropping the selected item here.
  virtual void InteractableClicked();

 protected:
  virtual void ActLikePan();

 private:
  bool CheckDropClickConflict();

  float timeOfMouseDown = 0;
  Vec3 positionOfMouseDown{0};
  bool clickIsValid = false;
};

}  // namespace room
