#pragma once

#include "locations/early/pieces.h"

namespace locations {

/// A button that stays down once pressed.
class Location_33_02_ToasterButton final : public Component {
 public:
  enum class ToasterButton { FIRE, ICE, TOAST };
  static void Describe(Type<Location_33_02_ToasterButton>& type);
  void ButtonPress() { SetPressed(true); }
  void ResetButton() { SetPressed(false); }

  ToasterButton toasterButton = ToasterButton::FIRE;
  bool pressed = false;

 private:
  void SetPressed(bool down);

  Ref<Node> buttonPressed, buttonGlow;
};

/// Three buttons to be pressed in the order fire, ice, toast. Any other order releases them all.
class Location_33_02_Toaster final : public PlainSkipPuzzle {
 public:
  static void Describe(Type<Location_33_02_Toaster>& type);
  void Pressed(Vec3 position, const Hit& hit) override;
  void CheckForWin();

 private:
  List<Location_33_02_ToasterButton::ToasterButton> clickOrder;
  List<Ref<Location_33_02_ToasterButton>> buttons;
  KxEventSystem onClick;
};

}  // namespace locations
