/*
 * Counts presses on the machine's items and judges them once there have been as many presses as
 * items. Each press raises that item's own count, fires its event and lights one more indicator.
 * With the totals equal, the puzzle is solved only if no item was pressed twice; otherwise the
 * counts, flags and indicators are cleared for another round.
 */
#include "locations/early/location_01_03_vending_machine.h"

namespace locations {

constexpr float kVendSeconds = 1;

REGISTER(VendingMAchineItems) { FIELDS(vendingMachineItem, onClick); }

REGISTER(KX_Vending_machine_Location_01_03::ItemGroup) {
  FIELDS(VMI, indicators);
  type.Require("every item needs an indicator",
               [](const auto& self) { return self.indicators.Count() >= self.VMI.Count(); });
}

REGISTER(KX_Vending_machine_Location_01_03) {
  type.Base<Puzzle>();
  FIELDS(itemGroup, counter, onFinish, onReset);
}

void KX_Vending_machine_Location_01_03::OnEnable() {
  Puzzle::OnEnable();
  Log("Enabled");
}

void KX_Vending_machine_Location_01_03::OnDisable() {
  Puzzle::OnDisable();
  Log("Disabled");
}

void KX_Vending_machine_Location_01_03::Pressed(Vec3 position, const Hit& hit) {
  Puzzle::Pressed(position, hit);
  if (!canPlay) return;

  if (const int index = IndexOfHit(itemGroup.VMI, hit, &VendingMAchineItems::vendingMachineItem); index >= 0) {
    if (counter == itemGroup.VMI.Count()) return;
    Select(itemGroup.VMI[index]);
  }
  WinCheck();
}

void KX_Vending_machine_Location_01_03::MiniGameSkipped(const std::string& /*miniGameId*/) {
  if (!IsMiniGameActive()) return;
  onFinish.InvokeEvents();
  FinishCurrentMiniGame();
}

void KX_Vending_machine_Location_01_03::Select(VendingMAchineItems& item) {
  Log("<color=red> Vrednost od selected num je </color>{}", ++item.selectedNum);
  BlockInputFor(kVendSeconds);
  // Press numbers start at 1 and indexes at 0, and the clamp repeats the last entry: with two
  // entries, a third press gives min(3, 2) - 1 = 1.
  if (!item.onClick.empty()) item.onClick[std::min(item.selectedNum, item.onClick.Count()) - 1].InvokeEvents();
  ++counter;
  for (int i = 0; i < counter; ++i) itemGroup.indicators[i]->SetActive(true);
  // A second press clears the flag again, which is how WinCheck learns of a repeat.
  item.isSelectedOnce = item.selectedNum == 1;
}

void KX_Vending_machine_Location_01_03::WinCheck() {
  if (counter != itemGroup.VMI.Count()) return;
  // With three items, pressing the first twice and the second once gives 1 against 3, so the
  // machine resets.
  trueItemSelected += itemGroup.VMI.CountIf(&VendingMAchineItems::isSelectedOnce);
  if (trueItemSelected != itemGroup.VMI.Count()) return ResetVending();
  onFinish.InvokeEvents();
  ReportWin();
}

void KX_Vending_machine_Location_01_03::ResetVending() {
  for (VendingMAchineItems& item : itemGroup.VMI) {
    item.isSelectedOnce = false;
    item.selectedNum = 0;
  }
  counter = trueItemSelected = 0;
  onReset.InvokeEvents();
  for (int i = 0; i < itemGroup.VMI.Count(); ++i) itemGroup.indicators[i]->SetActive(false);
}

}  // namespace locations
