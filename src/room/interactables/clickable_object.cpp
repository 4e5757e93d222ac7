/*
 * Tells a tap from a pan on one object. MouseDown records where and when the press began,
 * MouseDrag turns a long or far press into panning, and MouseUp reports a tap if its caller says
 * it was a click. The clickIsValid flag steers only the panning; it has no part in MouseUp.
 */
#include "room/interactables/clickable_object.h"

#include "room/input/input_manager.h"
#include "room/interactables/drop_spot_object.h"
#include "room/interactables/interactable_collection.h"
#include "room/interactables/interactable_object_events.h"
#include "room/inventory/asset_bar.h"
#include "room/rules/single_level_controller.h"

namespace room {
namespace {

// Past either, a press is a pan.
constexpr float kMinMagnitude = 2000;  // squared pixels
constexpr float kMinSeconds = 0.8f;

}  // namespace

REGISTER(ClickableObject) {
  type.Base<InteractableObject>();
  OPERATIONS(InteractableClicked);
}

void ClickableObject::MouseDown(Vec3 mousePosition) {
  InteractableObject::MouseDown(mousePosition);
  positionOfMouseDown = mousePosition;
  timeOfMouseDown = Time::Real();
  clickIsValid = true;
}

void ClickableObject::MouseDrag(Vec3 mousePosition) {
  InteractableObject::MouseDrag(mousePosition);
  // The limit is about 44.7 pixels: a move of (30, 30) gives 1800 and is still a tap, (40, 30)
  // gives 2500 and pans. Once cleared, the flag stays false until the next press, so bringing the
  // finger back does not stop the pan.
  if (SqrLength(mousePosition - positionOfMouseDown) > kMinMagnitude || Time::Real() - timeOfMouseDown > kMinSeconds) {
    clickIsValid = false;
  }
  if (!clickIsValid) ActLikePan();
}

void ClickableObject::MouseUp(Vec3 /*mousePosition*/, bool isClick) {
  if (isClick) {
    InteractableClicked();
  } else {
    Log("Invalid click");
  }
}

void ClickableObject::InteractableClicked() {
  if (!CheckDropClickConflict()) InteractableObjectEvents::instance->interactableClicked.Raise(this);
}

void ClickableObject::ActLikePan() { InputManager::instance->MoveWithInput(); }

bool ClickableObject::CheckDropClickConflict() {
  const Ref<DropSpotObject> spot = Get<DropSpotObject>();
  if (!spot) return false;
  // Reading the flag also clears it, so it holds back one report only. It serves when the spot
  // took the tap first and its drop may have changed the selection; otherwise the rules are asked
  // below.
  if (std::exchange(spot->dropspotAndClickableConflict, false)) return true;
  const Ref<InteractableCollection> item = AssetBar::instance->SelectedRoomCopy();
  return item && SingleLevelController::instance->IsDropGood(item->Get<InteractableObject>(), spot);
}

}  // namespace room
