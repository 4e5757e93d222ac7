/*
 * Takes an item from the room into the bar. A click only raises events; MoveToAssetbar then plays
 * the sound and starts the flight routine, while ShowInAssetbar does the same move at once. Both
 * go through LeaveRoom and ShowSlot, end with AddAsset and clear isActive.
 */
#include "room/interactables/collectable_object.h"

#include "platform/graphics/sprite_renderer.h"
#include "room/interactables/interactable_object_events.h"
#include "room/inventory/asset_bar.h"
#include "room/inventory/inventory_object_collection.h"
#include "room/levels/level_manager.h"
#include "room/rules/single_level_controller.h"
#include "shell/audio/sound_manager.h"

namespace room {
namespace {

constexpr int kFlightOrderBoost = 110;
constexpr float kScaleUpPace = 1.65f;
constexpr float kDistancePerSpeedLost = 40;  // a longer flight is slower, down to the floor
constexpr float kSlowestFlight = 0.25f;
constexpr float kShrinkInFlight = 1 / 1.2f;
constexpr float kSlotHeight = 1.9f;
constexpr float kHighestTarget = 2.8f;

}  // namespace

REGISTER(CollectableObject) {
  type.Base<ClickableObject>();
  FIELDS(toAssetBarScale, moveSpeed, overrideCollectSound, overrideSound);
  OPERATIONS(MoveToAssetbar, AutoCollect, ShowInAssetbar, fixTargetPosition, SetGraphics, SetAssetbarSprite);
  // The swelling loop advances by moveSpeed, so at 0 or below t would never pass 1 and the routine
  // would never end.
  type.Require("moveSpeed must be above 0", [](const CollectableObject& item) { return item.moveSpeed > 0; });
  // Known from the load on, since a hidden one can be collected before it has ever started.
  type.AfterLoad([](CollectableObject& item) { item.FindLooks(); });
}

void CollectableObject::Start() { FindLooks(); }

// Goes by child order, so reordering the children swaps the looks. A missing child leaves its
// reference as it was, and an existing one replaces a look set earlier through SetGraphics or
// SetAssetbarSprite.
void CollectableObject::FindLooks() {
  if (node().ChildCount() > 0) graphics = node().Child(0);
  if (node().ChildCount() > 1) ToAssetbarSprite = node().Child(1);
}

void CollectableObject::InteractableClicked() {
  ClickableObject::InteractableClicked();
  InteractableObjectEvents::instance->interactableCollected.Raise(this);
}

void CollectableObject::MoveToAssetbar() {
  if (const auto sounds = shell::SoundManager::instance) {
    sounds->PlaySound(overrideCollectSound ? overrideSound : shell::SoundItem::CollectSound);
  }
  // The scale is read under the old parent and the position under the new one, so moving LeaveRoom
  // past either line can change where the flight starts from.
  originalScale = node().LocalScale();
  LeaveRoom();
  startPosition = node().LocalPosition();
  targetPosition = AssetBar::instance->GetPos(node());
  ShowSlot();
  StartRoutine(ScaleUpAndMoveToAssetbar());
  // DraggableObject::Start reads this flag: a drag component on the same node that starts after
  // the collect finds it false and becomes active.
  isActive = false;
}

void CollectableObject::AutoCollect() {
  node().SetActive(true);
  // Set before the event, so a listener that reads it during the raise sees true. This class does
  // not reset it.
  SingleLevelController::autoCollect = true;
  InteractableObjectEvents::instance->interactableCollected.Raise(this);
  MoveToAssetbar();
}

void CollectableObject::ShowInAssetbar() {
  LeaveRoom();
  ShowSlot();
  AssetBar::instance->AddAsset(node());
  isActive = false;
}

void CollectableObject::fixTargetPosition(int times) {
  // From y = -3, two slots give -3 + 3.8 = 0.8, while four would give 4.6 and are held at 2.8.
  targetPosition.y = std::min(targetPosition.y + static_cast<float>(times) * kSlotHeight, kHighestTarget);
}

// Out of any close-up view, out of reach of touches, and above everything in the room.
void CollectableObject::LeaveRoom() {
  node().SetParent(LevelManager::instance->holders[0]->node());
  if (const auto collider = Get<BoxCollider>()) collider->SetEnabled(false);
  // Inactive children are included because the flight look may still be hidden here. Adding to the
  // order, rather than setting it, keeps the sprites layered among themselves.
  for (const auto& sprite : node().GetAllInChildren<SpriteRenderer>(Search::IncludeInactive)) {
    sprite->sortingOrder += kFlightOrderBoost;
    sprite->sortingLayer = SortingLayer::UI;
  }
  if (graphics) graphics->SetActive(false);
  if (ToAssetbarSprite) ToAssetbarSprite->SetActive(true);
}

void CollectableObject::ShowSlot() {
  AssetBar& bar = *AssetBar::instance;
  const Ref<InventoryObjectCollection> slot = bar.GetAssetInAssetbar(node());
  slot->SetCompleteIndex(0);
  // An item that belongs to a larger one is shown through that one: the bar scrolls to it if it is
  // already active, and activates it otherwise. An item with no parent is activated itself.
  const Ref<InventoryObjectCollection> whole = slot->GetParent();
  if (whole && whole->node().IsActiveSelf()) {
    bar.MoveScrollBarToAsset(whole);
  } else {
    bar.ActivateAssetInAssetBar(whole ? whole->node() : node(), false);
  }
}

Routine CollectableObject::ScaleUpAndMoveToAssetbar() {
  const Vec3 swollen = originalScale * toAssetBarScale;
  for (float t = 0; t <= 1; t += moveSpeed * kScaleUpPace * kDeltaTime) {
    node().SetLocalScale(Lerp(originalScale, swollen, t));
    co_await NextFrame();
  }

  // The steps seldom land on t = 1 exactly, so the flight goes on from the scale that was reached;
  // starting from `swollen` would show a jump.
  const Vec3 takeOffScale = node().LocalScale();
  // With moveSpeed 2.3, a distance of 10 gives 2.3 - 0.25 = 2.05, and from 82 on the floor of 0.25
  // holds. Without the floor a long flight could get a speed of 0 or less and never arrive.
  const float speed =
      std::max(moveSpeed - Distance(startPosition, targetPosition) / kDistancePerSpeedLost, kSlowestFlight);
  for (float t = 0; t <= 1; t += speed * kDeltaTime) {
    targetPosition = AssetBar::instance->GetPos(node());  // the bar may scroll meanwhile
    node().SetPosition(Lerp(startPosition, targetPosition, t));
    node().SetLocalScale(takeOffScale - kShrinkInFlight * t);
    co_await NextFrame();
  }

  // The last step may fall short of t = 1, so the item is put exactly on its target before the bar
  // takes it.
  node().SetPosition(targetPosition);
  node().SetLocalScale(swollen);
  AssetBar::instance->AddAsset(node());
  node().SetActive(false);
}

}  // namespace room
