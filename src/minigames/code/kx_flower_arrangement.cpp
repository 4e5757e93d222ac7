/*
 * Lets the player fill vases from a panel and judges them on confirm. Pressed opens a vase's
 * panel, tries flowers in it through PutFlower, and closes it on confirm or clear. The visible
 * flower is the working state, while currentIndex holds what Confirm last read from it, so trying
 * a flower can't win by itself. PutFlower also passes each change to the KxFlowersArrangement_VA
 * anchor, if there is one, so both must list vases and flowers in the same order.
 */
#include "minigames/code/kx_flower_arrangement.h"

#include "minigames/core/finish_if_active.h"
#include "minigames/core/switching.h"
#include "room/input/input_manager.h"

namespace minigames {

REGISTER(KxFlowersArrangement_VA::BaseFlowers) { FIELDS(flowersInBase); }

REGISTER(KxFlowersArrangement_VA) {
  FIELDS(ArrangementFlowersClick);
  OPERATIONS(SetFlower);
}

void KxFlowersArrangement_VA::SetFlower(int flowerId, int flowerSelect) {
  const List<Ref<Node>>& flowers = ArrangementFlowersClick[flowerId].flowersInBase;
  HideAll(flowers);
  flowers[flowerSelect]->SetActive(true);
}

REGISTER(KxFlowerArrangement::BaseFlowers) {
  FIELDS(clickFlower, flowersInBase, finishIndex);
  type.Require("a vase needs a collider, and its answer among its flowers", [](const BaseFlowers& self) {
    return HasCollider(self.clickFlower) && self.flowersInBase.HasIndex(self.finishIndex);
  });
}

REGISTER(KxFlowerArrangement::ChoseFlowers) { FIELDS(choseFlowersList); }

REGISTER(KxFlowerArrangement) {
  type.Base<Puzzle>();
  FIELDS(ArrangementFlowersClick, choseFlowers, choseButtonsGlow, UIClicks, confirmButton, clearButton, finishAnim,
         onClick, onFinish, onSkip);
  OPERATIONS(WinCheck, FinishMinigame);
  type.Require("it needs a finish clip", [](const auto& self) { return bool(self.finishAnim); });
  type.Require("every vase needs its buttons",
               [](const auto& self) { return self.choseFlowers.size() == self.ArrangementFlowersClick.size(); });
}

void KxFlowerArrangement::Pressed(Vec3 position, const Hit& hit) {
  Puzzle::Pressed(position, hit);
  if (!canPlay) return;
  onClick.InvokeEvents();

  if (const int vase = IndexOfHitByName(ArrangementFlowersClick, hit, &BaseFlowers::clickFlower); vase >= 0)
    OpenPanel(vase);
  // Buttons are matched by name across the lists of all vases, so a name shared by two vases would
  // change both.
  for (int vase = 0; vase < choseFlowers.Count(); ++vase) {
    const int flower = IndexOfHitByName(choseFlowers[vase].choseFlowersList, hit);
    if (flower < 0) continue;
    ShowOnly(choseButtonsGlow, flower);
    PutFlower(vase, flower);
  }
  if (IsHitByName(hit, confirmButton)) {
    Confirm();
    ClosePanel();
  }
  if (IsHitByName(hit, clearButton)) {
    // Undoes the trial: if the vase held flower 1 at opening and 3 was tried, 1 is shown again,
    // here and in the anchor.
    PutFlower(activeFlowerPosition, activeFlower);
    ClosePanel();
  }
}

void KxFlowerArrangement::OpenPanel(int vase) {
  if (const int shown = ShownIndex(ArrangementFlowersClick[vase].flowersInBase); shown >= 0) {
    activeFlower = shown;
    activeFlowerPosition = vase;
  }
  // While the panel is open the vases take no touches, so a tap can't open a second one behind it.
  for (const BaseFlowers& each : ArrangementFlowersClick) SetTouchable(each.clickFlower, false);
  UIClicks->SetActive(true);
  for (const Ref<Node>& button : choseFlowers[vase].choseFlowersList) button->SetActive(true);
}

void KxFlowerArrangement::ClosePanel() {
  UIClicks->SetActive(false);
  // Hides the buttons of all vases, so it needn't know whose panel was open.
  for (const ChoseFlowers& buttons : choseFlowers) HideAll(buttons.choseFlowersList);
  for (const BaseFlowers& vase : ArrangementFlowersClick) SetTouchable(vase.clickFlower, true);
  HideAll(choseButtonsGlow);
}

void KxFlowerArrangement::PutFlower(int vase, int flower) {
  ShowOnly(ArrangementFlowersClick[vase].flowersInBase, flower);
  if (const auto anchor = KxFlowersArrangement_VA::instance) anchor->SetFlower(vase, flower);
}

void KxFlowerArrangement::Confirm() {
  // Start also comes through here, so an arrangement that is already right wins at once.
  for (BaseFlowers& vase : ArrangementFlowersClick) vase.currentIndex = ShownIndex(vase.flowersInBase);
  WinCheck();
}

void KxFlowerArrangement::WinCheck() {
  if (ArrangementFlowersClick.Any([](const BaseFlowers& vase) { return vase.currentIndex != vase.finishIndex; }))
    return;
  onFinish.InvokeEvents();
  InputManager::instance->DisableInputsForAnimationTime(finishAnim);
  ReportWin();
}

// The flowers stay as they are; the events fired are those of onSkip, not onFinish.
void KxFlowerArrangement::MiniGameSkipped(const std::string& /*miniGameId*/) {
  FinishIfActive(onSkip, /*includeEvents=*/true);
}

void KxFlowerArrangement::FinishMinigame(bool includeEvents) { FinishIfActive(onFinish, includeEvents); }

}  // namespace minigames
