/*
 * Keeps the bar's slots, dividers, scrolling and single selection in step with each other. Gather
 * finds the slots, lets them look up their parents and rebuilds the dividers; showing or removing
 * a slot calls FixDividers too. Taps, drags and drops arrive through the events that Start
 * subscribes to, and lead to Select or DroppedOn. An item is collected in two steps:
 * ActivateAssetInAssetBar opens an empty place for it, and AddAsset counts it on arrival. The
 * selection frame is one node that travels from slot to slot.
 */
#include "room/inventory/asset_bar.h"

#include "platform/ui/canvas.h"
#include "platform/ui/layout.h"
#include "platform/ui/scroll_view.h"
#include "room/interactables/collectable_object.h"
#include "room/interactables/droppable_object.h"
#include "room/interactables/interactable_collection.h"
#include "room/interactables/interactable_object_events.h"
#include "room/interactables/interaction_controller.h"
#include "room/inventory/inventory_object_collection.h"
#include "room/levels/single_level.h"
#include "room/rules/single_level_controller.h"
#include "room/zoom/zoom_zone_controller.h"
#include "toolkit/fades/timed_fades.h"

namespace room {
namespace {

constexpr std::string_view kDividerMark = "divider_c_";
constexpr float kFadeSeconds = 0.4f;
constexpr float kRevealDelaySeconds = 0.02f;  // time for the layout to place a new slot
constexpr float kRevealStep = 0.05f;          // of the scroll bar, each frame

}  // namespace

REGISTER(AssetBar) {
  FIELDS(ContentObj, assetDivider, numberOfAssetsSeen, scrollRect, scrollBar, topPosition, bottomPosition,
         assetbarSpeed, select, fadePanel, closeZoomZone);
  OPERATIONS(ShowAssetBar, HideAssetBar, FadeBlackPanel, Select, Deselect, ActivateAssetInAssetBar, AddAsset,
             RemoveAsset, MoveUpToView, MoveDownToView, ArrowUp, ArrowDown);
  type.Require("assetDivider must be a node with \"divider_c_\" in its name",
               [](const AssetBar& bar) { return bar.assetDivider && Contains(bar.assetDivider->name, kDividerMark); });
}

void AssetBar::Awake() { instance = this; }

void AssetBar::Start() {
  InteractableObjectEvents& events = *InteractableObjectEvents::instance;
  // A tap toggles: a second one on the same slot deselects it. A drag passes false, so pulling out
  // an item that is already selected keeps it selected.
  events.inventorySelect.Add(this, [this](Ref<InventoryObjectCollection> slot) { Select(slot->node(), true); });
  events.inventoryDragStarted.Add(this, [this](Ref<InventoryObjectCollection> slot) { Select(slot->node(), false); });
  events.dropIsGood.Add(this, [this](Ref<InteractableObject> dropped, Ref<InteractableObject>) { DroppedOn(dropped); });
  Gather();
}

void AssetBar::Setup() {
  scrollBar->SetValue(1);
  Gather();
}

// CheckParent must run on the slots before FixDividers, since VisibleItems leaves out pieces by
// hasParent. Hidden slots are gathered too, because ActivateAssetInAssetBar looks them up in this
// list to show them.
void AssetBar::Gather() {
  listOfAssets = node().GetAllInChildren<InventoryObjectCollection>(Search::IncludeInactive);
  for (const auto& slot : listOfAssets) slot->CheckParent();
  FixDividers();
}

// The visible slots come first among the children, so every other place is between two of them.
void AssetBar::FixDividers() {
  for (const auto& child : ContentObj->Children()) {
    if (Contains(child->name, kDividerMark)) DestroyNow(child);
  }
  const int items = VisibleItems();
  // With 4 visible slots the dividers land at 1, 3 and 5, which leaves the slots at 0, 2, 4 and 6.
  // Each insertion shifts the later children by one, hence the step of two. With 0 or 1 slots
  // nothing is added.
  for (int i = 0; i < items - 1; ++i) {
    const Ref<Node> divider = Clone(*assetDivider, ContentObj);
    divider->SetSiblingIndex(2 * i + 1);
    divider->SetActive(true);
  }
  // With the default of 3 places, 3 items stand still and a fourth makes the bar scroll.
  scrollRect->vertical = numberOfAssetsSeen < items;
}

int AssetBar::VisibleItems() const {
  return listOfAssets.CountIf(
      [](const auto& slot) { return slot && slot->node().IsActiveSelf() && !slot->hasParent(); });
}

void AssetBar::ShowAssetBar() { SetShown(true); }

void AssetBar::HideAssetBar() { SetShown(false); }

void AssetBar::SetShown(bool shown) {
  const Ref<CanvasGroup> group = Get<CanvasGroup>();
  group->blocksTouches = shown;
  // A fade still under way is stopped, or both would write alpha. Touches have already switched,
  // without waiting for the fade.
  StopRoutines("Fade");
  StartRoutine(Over(kFadeSeconds, [group, shown](float t) { group->alpha = shown ? t : 1 - t; }), "Fade");
}

void AssetBar::FadeBlackPanel(bool fade) {
  closeZoomZone->SetActive(fade);
  fade ? fadePanel->FadeIn() : fadePanel->FadeOut();
}

void AssetBar::Select(Ref<Node> slot, bool deselectIfSelected) {
  if (slot->Get<InventoryObjectCollection>()->completeIndex > 0) return;
  if (selected == slot) {
    if (deselectIfSelected) Deselect(true, false);
    return;
  }
  selected = slot;
  select->node().SetParent(slot);
  select->node().SetPosition(slot->Position());
  select->FadeIn();
}

void AssetBar::Deselect(bool fadeIn, bool isAutoCall) {
  if (isAutoCall) SingleLevelController::instance->AutoDeselectInvoked();
  select->node().SetParent(ContentObj->Parent());  // first, since it cannot fade on a slot that is gone
  if (!fadeIn) {
    // A fade still running would go on to overwrite the zero alpha.
    select->StopFadeCorotuine();
    select->SetImageAlpha(0);
  } else if (selected) {
    select->FadeOut();
  }
  selected = nullptr;
  InventoryObjectReleased();
}

Ref<InteractableCollection> AssetBar::SelectedRoomCopy() const {
  return selected ? GetAssetInInteractables(selected) : nullptr;
}

void AssetBar::MoveToAssetbar(Ref<InteractableObject> collected) {
  collected->Get<CollectableObject>()->MoveToAssetbar();
}

void AssetBar::ActivateAssetInAssetBar(Ref<Node> item, bool craftingObj) {
  const Ref<InventoryObjectCollection> slot = GetAssetInAssetbar(item);
  if (!slot) Fault(fmt::format("the bar has no slot for {}", item->name));
  // Dividers count here as well: 3 shown slots and 2 dividers give index 5, behind all of them. A
  // crafted result skips this and keeps its place.
  if (!craftingObj) {
    const auto isOtherAndShown = [&](const Ref<Node>& child) {
      return child->IsActiveSelf() && child != &slot->node();
    };
    slot->node().SetSiblingIndex(ContentObj->Children().CountIf(isOtherAndShown));
  }
  // Must precede FixDividers, which counts active slots only.
  slot->node().SetActive(true);
  FixDividers();
  StartRoutine(RevealSoon(slot));
  slot->Animate("AssetRemove");  // an empty place, until the item arrives
}

void AssetBar::AddAsset(Ref<Node> item) {
  const Ref<InventoryObjectCollection> slot = GetAssetInAssetbar(item);
  if (!slot) return;
  // An item that is put together in a view of its own is not one of its pieces.
  const bool assembledInZone = SingleLevelController::instance->level->zoomZoneNames.Contains(slot->interactableName);
  // For a whole item, 0 makes the slot appear but leaves the number of missing pieces as it is,
  // while 1 takes one off.
  slot->AddAmount(assembledInZone ? 0 : 1);
  FixDividers();
}

// The hidden slot goes behind all the others, so that the visible ones stay in front, as the
// divider positions require.
void AssetBar::RemoveAsset(Ref<Node> slot) {
  slot->SetActive(false);
  slot->SetSiblingIndex(slot->Parent()->ChildCount() - 1);
  FixDividers();
}

void AssetBar::DroppedOn(Ref<InteractableObject> dropped) {
  const Ref<DroppableObject> item = dropped->Get<DroppableObject>();
  if (!item) return;
  // A drop also counts as one piece for the item that the opened zoom zone's id names, if the bar
  // has a slot for it.
  const auto beingCrafted = GetAssetInAssetbar(std::string_view(ZoomZoneController::instance->GetOpenedZoomZoneId()));
  if (beingCrafted) beingCrafted->SetCompleteIndex(-1);

  // A negative amount never runs out, so the slot stays. An amount of 1 drops to 0 and the slot is
  // removed, unless isCurrentConditionNonFlow holds, when nothing is used up.
  if (item->amount < 0) return;
  if (!*SingleLevelController::isCurrentConditionNonFlow) --item->amount;
  if (item->amount > 0) return;
  if (const auto slot = GetAssetInAssetbar(item->node())) RemoveAsset(slot->node());
  Deselect(false, true);
}

Ref<InventoryObjectCollection> AssetBar::GetAssetInAssetbar(std::string_view interactableName) const {
  const auto* found =
      listOfAssets.Find([&](const auto& slot) { return slot && slot->interactableName == interactableName; });
  return found ? *found : nullptr;
}

Ref<InventoryObjectCollection> AssetBar::GetAssetInAssetbar(Ref<Node> item) const {
  // A slot answers for itself without a search of the list. Anything else is looked up by the name
  // in its InteractableCollection, which it must have.
  if (const auto own = item->Get<InventoryObjectCollection>()) return own;
  return GetAssetInAssetbar(item->Get<InteractableCollection>()->interactableName);
}

Ref<InteractableCollection> AssetBar::GetAssetInInteractables(std::string_view interactableName) const {
  return InteractionController::instance->FindCollection(interactableName);
}

Ref<InteractableCollection> AssetBar::GetAssetInInteractables(Ref<Node> slot) const {
  return GetAssetInInteractables(slot->Get<InventoryObjectCollection>()->interactableName);
}

Vec3 AssetBar::GetPos(Ref<Node> item) {
  const Ref<InventoryObjectCollection> slot = GetAssetInAssetbar(item);
  if (!slot) Fault(fmt::format("the bar has no slot for {}", item->name));
  return (slot->hasParent() ? slot->GetParent() : slot)->node().Position();
}

Vec3 AssetBar::returnPos(Ref<Node> slot, bool isHint) {
  // The slot is only beginning to move at this point, so its own position would soon be out of
  // date; the edge where it will come into view is returned instead.
  if (isHint && IsAboveView(*slot)) {
    MoveDownToView(slot);
    return topPosition->Position();
  }
  if (isHint && IsBelowView(*slot)) {
    MoveUpToView(slot);
    return bottomPosition->Position();
  }
  return slot->Position();
}

int AssetBar::GetAssetbarPositionID(Ref<Node> slot) const {
  // Dividers count in the index, so the third visible slot gives 4. The first slot gives 0, the
  // same as an unknown one.
  return listOfAssets.Contains(slot->Get<InventoryObjectCollection>()) ? slot->SiblingIndex() : 0;
}

bool AssetBar::IsAboveView(const Node& slot) const { return slot.Position().y > topPosition->Position().y; }

bool AssetBar::IsBelowView(const Node& slot) const { return slot.Position().y < bottomPosition->Position().y; }

Routine AssetBar::RevealSoon(Ref<InventoryObjectCollection> slot) {
  co_await Seconds(kRevealDelaySeconds);
  if (slot) MoveScrollBarToAsset(slot);
}

void AssetBar::MoveScrollBarToAsset(Ref<InventoryObjectCollection> slot) {
  if (IsBelowView(slot->node())) {
    MoveUpToView(slot->node());
  } else if (IsAboveView(slot->node())) {
    MoveDownToView(slot->node());
  }
}

void AssetBar::MoveUpToView(Ref<Node> slot) {
  // Both directions share this handle, so a new request ends the one before and the two cannot
  // pull the scroll bar opposite ways.
  scrollIntoView.Stop();
  scrollIntoView = StartRoutine(ScrollWhile(&AssetBar::IsBelowView, slot, -kRevealStep));
}

void AssetBar::MoveDownToView(Ref<Node> slot) {
  scrollIntoView.Stop();
  scrollIntoView = StartRoutine(ScrollWhile(&AssetBar::IsAboveView, slot, kRevealStep));
}

Routine AssetBar::ScrollWhile(bool (AssetBar::*isOutOfView)(const Node&) const, Ref<Node> slot, float step) {
  while (slot && slot->IsActiveSelf() && (this->*isOutOfView)(*slot)) {
    scrollBar->SetValue(scrollBar->Value() + step);
    co_await NextFrame();
  }
}

void AssetBar::ArrowUp() { ScrollByItems(1); }

void AssetBar::ArrowDown() { ScrollByItems(-1); }

void AssetBar::ScrollByItems(int items) {
  const int outOfView = VisibleItems() - numberOfAssetsSeen;
  // Also keeps a zero out of the division below.
  if (outOfView <= 0) return;
  const float from = scrollBar->Value();
  // With 7 items and 3 places, 4 are out of view and one item is 0.25 of the range, so ArrowDown
  // goes from 1 to 0.75. The clamp holds it at either end.
  const float to = Clamp01(from + static_cast<float>(items) / static_cast<float>(outOfView));
  StopRoutines("Arrow");
  StartRoutine(Over(assetbarSpeed, [this, from, to](float t) { scrollBar->SetValue(Lerp(from, to, t)); }), "Arrow");
}

void AssetBar::InventoryObjectPulled() { scrollRect->vertical = false; }

void AssetBar::InventoryObjectReleased() {
  // Scrolling is only switched on here, when there is more than fits; for a short list it stays
  // off, as FixDividers left it.
  if (numberOfAssetsSeen < VisibleItems()) scrollRect->vertical = true;
  RebuildLayout(*ContentObj);
}

}  // namespace room
