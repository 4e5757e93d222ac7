/*
 * Moves a pointer along a column with two arrows and marks the item it stands at with a third
 * button. `currentPosition` is the state the other methods read through `Place()`, and the pointer
 * node glides after it. A move or a new selection asks `Guide` for the next hint, and a selection
 * then runs the win check.
 */
#include "minigames/sequence/kx_select_items_once.h"

#include "guidance/hints/hint_hand_controller.h"
#include "shell/screens/help_dialog.h"

namespace minigames {
namespace {

constexpr float kBeforeMoveSeconds = 0.3f;
constexpr float kAfterMoveSeconds = 0.1f;
constexpr int kGuidedPlaces = 3;

}  // namespace

REGISTER(KX_SelectItemsOnce::Buttons) { FIELDS(upArrow, downArrow, confirm); }

REGISTER(KX_SelectItemsOnce::Items) {
  FIELDS(itemPosition);
  type.Require("no position may be empty", [](const Items& self) { return !self.itemPosition.Contains(Ref<Node>()); });
  // `selected` is not a loaded field, so it gets its size here, all false, and shares its indexes
  // with `itemPosition`.
  type.AfterLoad([](Items& self) { self.selected.resize(self.itemPosition.size()); });
}

REGISTER(KX_SelectItemsOnce) {
  type.Base<Puzzle>();
  FIELDS(buttons, items, currentPosition, pointer, movingPointerTime, selectedItemsAnim, onFinish, onWrong, activHint);
  OPERATIONS(WinCheck, HintSelectItemsOnce, HintActiv, MoveSpray);
  type.Require("the pointer must start at an item", [](const auto& self) { return self.pointer && self.Place() >= 0; });
  type.Require("every item needs its event list",
               [](const auto& self) { return self.selectedItemsAnim.size() >= self.items.itemPosition.size(); });
}

void KX_SelectItemsOnce::Pressed(Vec3 position, const Hit& hit) {
  Puzzle::Pressed(position, hit);
  if (!canPlay) return;
  if (IsHit(hit, buttons.upArrow)) MoveTo(Place() - 1);
  if (IsHit(hit, buttons.downArrow)) MoveTo(Place() + 1);
  if (IsHit(hit, buttons.confirm)) Confirm();
}

void KX_SelectItemsOnce::MoveTo(int place) {
  // At the top, `Place() - 1` is -1, so the tap changes nothing and gives no hint.
  if (!items.itemPosition.HasIndex(place)) return;
  // The logical place changes before the glide starts, so `Guide` already hints from the new one.
  const Ref<Node> left = std::exchange(currentPosition, items.itemPosition[place]);
  StartStep(MoveSpray(left->Position(), currentPosition->Position(), movingPointerTime));
  Guide();
}

Routine KX_SelectItemsOnce::MoveSpray(Vec3 startPos, Vec3 endPos, float duration) {
  co_await Seconds(kBeforeMoveSeconds);
  BlockInput();
  co_await Over(duration, [&](float t) { pointer->SetPosition(Lerp(startPos, endPos, t)); });
  co_await Seconds(kAfterMoveSeconds);
  UnblockInput();
}

void KX_SelectItemsOnce::Confirm() {
  const int place = Place();
  if (items.selected[place]) return;
  selectedItemsAnim[place].InvokeEvents();
  items.selected[place] = true;
  Guide();
  WinCheck();
}

void KX_SelectItemsOnce::WinCheck() {
  if (items.selected.Contains(false)) return onWrong.InvokeEvents();
  onFinish.InvokeEvents();
  ReportWin();
}

void KX_SelectItemsOnce::Guide() {
  if (!activHint) return;
  HintSelectItemsOnce();
  if (const auto help = shell::HelpDialog::instance) help->MiniGameShown();
}

// An unselected item under the pointer asks for confirm, at any place. Otherwise the hand leads to
// the first open item: {true, false, false} with the pointer at 0 gives the down arrow, {false,
// true, true} with the pointer at 2 the up arrow. An empty result means no hint.
Ref<Node> KX_SelectItemsOnce::NextButton() const {
  const int place = Place();
  if (!items.selected[place]) return buttons.confirm;
  const int open = items.selected.IndexOf(false);
  if (place >= kGuidedPlaces || open < 0 || open >= kGuidedPlaces) return {};
  return open < place ? buttons.upArrow : buttons.downArrow;
}

void KX_SelectItemsOnce::HintSelectItemsOnce() {
  if (const auto button = NextButton())
    guidance::HintHandController::instance->ShowPointerClickOnPosition(button, false, false);
}

}  // namespace minigames
