#pragma once

#include "minigames/core/puzzle.h"

namespace locations {

/// Eight items: four on a ring that a button turns, and four outside it, each of which a switch swaps with the ring's.
/// Item i belongs on slot i.
class Location_38_03_RotateFlowers_and_Ribbons final : public Puzzle {
 public:
  struct Items {
    static void Describe(Type<Items>& type);
    Ref<Node> item;
    int currentIndex = 0, startIndex = 0;
    float startAngle = 0, finalAngle = 0;  // after a reset; after a skip
  };

  static void Describe(Type<Location_38_03_RotateFlowers_and_Ribbons>& type);
  void Pressed(Vec3 position, const Hit& hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

 private:
  void ShowPressed(int highlight);
  void RotateCircle();
  void SwitchItems(int ringSlot);
  void SendTo(Items& entry, int slot, float angle);
  Routine Move(Ref<Node> item, Vec3 to, Rotation rotation, float seconds, std::optional<Vec3> bend = {});
  void WinCheck();

  Ref<Node> rotateButton, resetButton;
  List<Items> items;
  List<Ref<Node>> startSlots;      // the ring, then the outer slots
  List<Ref<Node>> firstStep;       // where the way from each ring slot to the next bends
  List<Ref<Node>> switchButtons;   // one for each ring slot
  List<Ref<Node>> pressedButtons;  // the highlights of the rotate and the reset button
  KxEventSystem onClick, onSwitch;
};

}  // namespace locations
