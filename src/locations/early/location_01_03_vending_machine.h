#pragma once

#include "locations/early/pieces.h"

namespace locations {

struct VendingMAchineItems {
  static void Describe(Type<VendingMAchineItems>& type);
  Ref<Node> vendingMachineItem;
  int selectedNum = 0;  // presses since the last reset
  bool isSelectedOnce = false;
  List<KxEventSystem> onClick;  // for the first press, the second...; the last serves all later ones
};

/// A vending machine whose every item must be pressed exactly once, in any order.
class KX_Vending_machine_Location_01_03 final : public Puzzle {
 public:
  struct ItemGroup {
    static void Describe(Type<ItemGroup>& type);
    List<VendingMAchineItems> VMI;
    List<Ref<Node>> indicators;  // one more is lit by each press
  };

  static void Describe(Type<KX_Vending_machine_Location_01_03>& type);
  void Pressed(Vec3 position, const Hit& hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Select(VendingMAchineItems& item);
  void WinCheck();
  void ResetVending();

  ItemGroup itemGroup;
  int counter = 0;  // presses since the last reset
  int trueItemSelected = 0;
  KxEventSystem onFinish, onReset;
};

}  // namespace locations
