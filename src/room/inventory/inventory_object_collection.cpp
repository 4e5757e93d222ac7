/*
 * Counts the pieces that an item still lacks, and makes its slot appear, animate and take touches
 * to match. A piece passes its arrival up to its parent, which does the counting for the whole
 * item. CheckParent has to run first, as it fills in the parent and the touch handlers that the
 * other methods rely on. While enabled, the slot is also offered to the hint hand.
 */
#include "room/inventory/inventory_object_collection.h"

#include "guidance/hints/hint_hand_controller.h"
#include "platform/animation/animator.h"
#include "platform/text/text.h"
#include "platform/ui/image.h"
#include "room/interactables/interactable_object_events.h"
#include "room/inventory/asset_bar.h"
#include "room/inventory/draggable_inventory_object.h"
#include "room/inventory/selectable_inventory_object.h"
#include "room/zoom/zoom_zone_click_object.h"
#include "room/zoom/zoom_zone_controller.h"

namespace room {

using guidance::HintHandController;

constexpr float kCounterDelaySeconds = 0.2f;

REGISTER(InventoryObjectCollection) {
  FIELDS(interactableName, completeIndex, hasCounter, amountText, mainCraftingObjectIndicator);
  OPERATIONS(AddAmount, SetCompleteIndex, RemoveFromAssetbar);
  type.Require("a slot with a counter needs amountText",
               [](const InventoryObjectCollection& slot) { return !slot.hasCounter || slot.amountText; });
}

void InventoryObjectCollection::OnEnable() {
  // A change of 0 leaves the count alone, but switches on the touches of an item that lacks
  // nothing.
  SetCompleteIndex(0);
  OfferToHints();
}

// The hand may not have existed yet when this was enabled.
void InventoryObjectCollection::Start() { OfferToHints(); }

void InventoryObjectCollection::OnDisable() {
  if (HintHandController::instance) HintHandController::instance->RemoveInventoryCollection(this);
}

void InventoryObjectCollection::OfferToHints() {
  const Ref<HintHandController> hand = HintHandController::instance;
  if (hand && !hand->inventoryCollections.Contains(this)) hand->AddInventoryCollection(this);
}

void InventoryObjectCollection::CheckParent() {
  inventoryObjects = node().GetAll<InventoryObject>();
  assetParent = node().Parent()->Get<InventoryObjectCollection>();
  if (!assetParent) return;
  if (const auto selectable = Get<SelectableInventoryObject>()) selectable->isAcitve = false;
  if (const auto draggable = Get<DraggableInventoryObject>()) draggable->isAcitve = false;
}

void InventoryObjectCollection::AddAmount(int index) {
  if (assetParent) {
    node().SetActive(true);
    // The whole counts one piece, whatever `index` was passed in here.
    assetParent->AddAmount(1);
    RefreshParentCounter();
    return;
  }
  if (appeared) {
    Animate("AddAmount");
  } else {
    Appear();
  }
  // Appear must come first, as it copies the full number into maxAmount. With 3 missing, the first
  // piece leaves maxAmount at 3 and completeIndex at 2, which SetText shows as "1/3".
  SetCompleteIndex(-index);
}

void InventoryObjectCollection::Appear() {
  node().SetActive(true);
  appeared = true;
  maxAmount = completeIndex;
  if (node().ChildCount() > 0) {
    for (const auto& image : node().Child(0)->GetAllInChildren<Image>()) image->color.a = 0;  // the clip fades them in
  }
  Animate("AssetAppear");
  if (mainCraftingObjectIndicator) {
    mainCraftingObjectIndicator->SetActive(completeIndex > 0 &&
                                           ZoomZoneController::instance->CheckIfCraftingAsset(interactableName));
  }
}

void InventoryObjectCollection::Animate(const std::string& state) {
  if (const auto animator = Get<Animator>()) animator->Play(state);
}

void InventoryObjectCollection::SetCompleteIndex(int amount) {
  // An item that is already complete stops here, so assetCrafted can be raised when the count
  // reaches zero, as from 1 by -1, but not again on later calls.
  if (completeIndex <= 0) return MarkComplete();

  const Ref<ZoomZoneController> zones = ZoomZoneController::instance;
  completeIndex += amount;
  if (completeIndex <= 0) {
    MarkComplete();
    if (zones->isCraftingZoneOpened() && zones->GetOpenedZoomZoneId() == interactableName) {
      InteractableObjectEvents::instance->assetCrafted.Raise(this);
    }
  }
  if (assetParent && !zones->GetZoomZone(interactableName)) RefreshParentCounter();
}

void InventoryObjectCollection::MarkComplete() {
  complete = true;
  // A piece keeps its handlers as CheckParent left them, with selecting and dragging off.
  if (assetParent) return;
  for (const auto& handler : inventoryObjects) handler->isAcitve = true;
}

void InventoryObjectCollection::RefreshParentCounter() {
  InventoryObjectCollection* whole = assetParent.Get();
  if (whole && whole->hasCounter) whole->CallAfter(kCounterDelaySeconds, [whole] { whole->SetText(); });
}

// Until its first piece lands, an item does not know how many it needs.
void InventoryObjectCollection::SetText() {
  // With 3 missing and maxAmount still at its initial 1, the text is hidden; once Appear has set
  // maxAmount to 3, it shows.
  const bool known = maxAmount >= completeIndex;
  if (known) amountText->text = fmt::format("{}/{}", maxAmount - completeIndex, maxAmount);
  amountText->node().SetActive(known);
}

void InventoryObjectCollection::RemoveFromAssetbar() {
  // The selection frame leaves the slot while the slot is still active; only then is the slot
  // hidden.
  AssetBar::instance->Deselect(true, true);
  AssetBar::instance->RemoveAsset(node());
}

}  // namespace room
