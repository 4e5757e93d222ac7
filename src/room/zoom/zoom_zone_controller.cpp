/*
 * Runs the stack of close-up views and everything that depends on which one is on top: tags,
 * depth, layers, fades, the active minigame and the hint path. A view's Open and Close call Add
 * and Remove here, which update the stack first and then derive the rest from it. A closing view's
 * fade ends with a delayed call that closes the next view or opens a waiting one, so longer
 * sequences advance one animation at a time. The moving flag, set by the views, drops requests
 * that come in between.
 */
#include "room/zoom/zoom_zone_controller.h"

#include "guidance/hints/hint_hand_controller.h"
#include "guidance/hints/hint_manager.h"
#include "platform/graphics/sprite_mask.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/physics/collider.h"
#include "room/camera/camera_move_controller.h"
#include "room/constants.h"
#include "room/input/input_manager.h"
#include "room/interactables/interactable_object_events.h"
#include "room/inventory/asset_bar.h"
#include "room/inventory/inventory_object_collection.h"
#include "room/minigame/minigame_controller.h"
#include "room/minigame/minigame_object.h"
#include "room/zoom/zoom_zone_click_object.h"
#include "room/zoom/zoom_zone_looks.h"

namespace room {
namespace {

// Gives the closing view time to finish its own routine and clear the moving flag; a follow-up
// made while the flag is set would be dropped.
constexpr float kAfterFadeSeconds = 0.02f;
// Labels the delayed unblocking, so it can be cancelled without touching other delayed calls.
constexpr std::string_view kUnblock = "UnblockClosingZoomZone";

void AllowCameraMoves(bool allow) {
  CameraMoveController::moveEnabled = allow;
  CameraMoveController::zoomEnabled = allow;
}

/// Dragged items accept only the targets that are tagged as lying in the top view.
void TagDescendants(const Node& view, bool onTop) {
  // The view's own node keeps its tag; only what lies beneath it changes.
  view.Walk(Search::IncludeInactive, [&](Node& node) {
    if (&node != &view) node.tag = onTop ? "colliderTag" : "Untagged";
  });
}

}  // namespace

REGISTER(ZoomZoneController) {
  type.Base<Background>();
  FIELDS(zoomZoneCurve, materials, defaultMaterial, zoomZoneFrame, contentObj, zoomZoneOpenCloseSpeed);
  FIELDS(zoomZoneScaleMultiplier, useCustomPositionForCloseButton, offset, zoomZoneClosing);
  OPERATIONS(FindZoomZoneAndOpen, CloseLastZoomZone, CloseAllZoomZones, BlockClosingZoomZone);
  OPERATIONS(DisableCloseZoomZoneForDuration, GoToZoomZone, SetMoving);
  type.Operation("StopFadeCoroutine", [](ZoomZoneController& zones) { zones.currentCoroutine.Stop(); });
  type.Require("the views need a contentObj", [](const ZoomZoneController& zones) { return bool(zones.contentObj); });
  // The fades divide by this duration.
  type.Require("views need time to open",
               [](const ZoomZoneController& zones) { return zones.zoomZoneOpenCloseSpeed > 0; });
}

void ZoomZoneController::Start() {
  GetZoomZoneTree();
  InteractableObjectEvents::instance->assetCrafted.Add(this, &ZoomZoneController::AssetCrafted);
}

void ZoomZoneController::Setup() {
  moving = closeAll = blockClosingZoomZone = goToZoomZoneHint = false;
  openAfter = nullptr;
  currentCoroutine.Stop();
  // A delayed close, open or hint step from the last room must not run in the new one.
  CancelAllCalls();
  if (AssetBar::instance) AssetBar::instance->FadeBlackPanel(false);
  AllowCameraMoves(true);
  GetZoomZoneTree();
}

void ZoomZoneController::GetZoomZoneTree() {
  // Cleared before CheckCollider, which then takes the shield off the room.
  zoomZones.clear();
  CheckCollider();
  tree = ZoomZoneTree(*this);
  for (const Ref<Node>& child : contentObj->Children()) {
    const auto view = child->Get<ZoomZoneClickObject>();
    // Each place in the stack fades through a material of its own, picked by index. With three
    // materials, a view whose path has four entries would reach past the end of the list, so it is
    // reported on loading.
    if (view && tree.PathTo(view->zoomZoneId).Count() > materials.Count()) {
      Fault(fmt::format("the close-up view \"{}\" lies more than {} views deep", view->zoomZoneId, materials.Count()));
    }
  }
}

bool ZoomZoneController::isZoomZoneOpened(Ref<ZoomZoneClickObject> zone) const { return zoomZones.Contains(zone); }

std::string ZoomZoneController::GetOpenedZoomZoneId() const {
  return isSomethingOpened() ? zoomZones.back()->zoomZoneId : kRoomId;
}

std::string ZoomZoneController::GetOpenedZoomZoneCraftingId() const {
  return isSomethingOpened() ? zoomZones.back()->craftsInto : kRoomId;
}

float ZoomZoneController::GetOpenedZoomZoneCraftsIntoDelay() const {
  return isSomethingOpened() ? zoomZones.back()->craftsIntoDelay : 0;
}

bool ZoomZoneController::isCraftingZoneOpened() const {
  return isSomethingOpened() && zoomZones.back()->craftingObject;
}

Ref<ZoomZoneClickObject> ZoomZoneController::GetZoomZone(std::string_view zoomZoneId) const {
  // Looks at direct children only, so a trigger inside another view is not mistaken for the view
  // whose id it shares. If two views share an id, the first one wins.
  for (const auto& child : contentObj->OwnedChildren()) {
    const Ref<ZoomZoneClickObject> zone = child->Get<ZoomZoneClickObject>();
    if (zone && zone->zoomZoneId == zoomZoneId) return zone;
  }
  return {};
}

bool ZoomZoneController::CheckIfCraftingAsset(std::string_view interactableName) const {
  // Closed views have inactive content, so inactive nodes are searched too.
  return node().GetAllInChildren<ZoomZoneClickObject>(Search::IncludeInactive).Any([&](const auto& zone) {
    return zone->craftingObject && zone->GetInteractableName() == interactableName;
  });
}

// Opening and closing.

void ZoomZoneController::FindZoomZoneAndOpen(std::string zoomZoneID, Vec3 position, bool /*closeOthers*/) {
  Log("Opening zoom zone {}", zoomZoneID);
  const Ref<ZoomZoneClickObject> zone = GetZoomZone(zoomZoneID);
  if (!zone) return Log("<color=red>No zoom zone with this name = {}</color>", zoomZoneID);
  // Must come before Open, which takes the starting point of the growth from here.
  zone->node().SetPosition(position);
  if (isCraftingZoneOpened()) {
    // With closeAllDefault false only the crafting view is closed. The requested one waits in
    // openAfter until the fade-out is over.
    CloseAllZoomZones(zone, true, false);
  } else {
    zone->Open();
  }
}

void ZoomZoneController::Add(ZoomZoneClickObject& zone) {
  CameraMoveController::instance->ZoomZoneOpened();
  // Tested before the push, so the camera is locked and zoomed out for the first view only.
  if (!isSomethingOpened()) {
    AllowCameraMoves(false);
    CameraMoveController::instance->ZoomOutLearp();
  }
  // Keeps a view from entering the stack twice.
  if (!isZoomZoneOpened(zone)) {
    zoomZones.push_back(zone);
    SetOpenedZoomZoneTag();
  }
  CheckCollider();
  CheckZoomZoneSpriteLayer();
  // The material goes by place: the second view fades in through materials[1].
  StartFade(FadeInSprites(materials[OpenCount() - 1]));
  FixZoomZonesZPosition(OpenCount() - 1);
  CheckIfMinigame();
}

void ZoomZoneController::CloseLastZoomZone(bool isActiveZoomZone) {
  if (!isSomethingOpened() || moving || blockClosingZoomZone) return;
  Log("Closing zoom zone {}", GetOpenedZoomZoneId());
  moving = true;  // a puzzle that is won as it winds up may ask for this very close
  zoomZoneClosing.Raise();
  moving = false;
  // Started before Close, which takes the view off the stack; afterwards the same index would name
  // the material of the view below.
  StartFade(FadeOutSprites(materials[OpenCount() - 1]));
  zoomZones.back()->Close(isActiveZoomZone);
  // The back is now the view that was underneath, and the close button may have to move to its
  // marker.
  if (isSomethingOpened()) zoomZones.back()->Refresh();
}

void ZoomZoneController::Remove(ZoomZoneClickObject& zone) {
  // Done while the closing view is still in the list. With two open, top is 0: the lower view
  // comes forward and the closing one goes behind the collider. With one open, top is -1 and
  // nothing stays in front.
  FixZoomZonesZPosition(OpenCount() - 2);
  if (zoomZones.Remove(&zone)) {
    // SetOpenedZoomZoneTag visits only views on the stack, so the one that just left is untagged
    // here.
    TagDescendants(zone.node(), false);
    SetOpenedZoomZoneTag();
  }
  CheckCollider();
  CheckIfMinigame();
  if (!isSomethingOpened()) AllowCameraMoves(true);
}

void ZoomZoneController::Forget(const ZoomZoneClickObject& zone) {
  // References that have become empty are dropped along with the view.
  zoomZones.RemoveIf([&](const auto& open) { return !open || open == &zone; });
}

void ZoomZoneController::CloseAllZoomZones(Ref<ZoomZoneClickObject> next, bool isActiveZoomZone, bool closeAllDefault) {
  if (next) {
    Log("{} opens after the close", next->node().name);
    openAfter = next;
  }
  if (!isActiveZoomZone) {
    // Marks the whole stack now, because the closes that follow pass true and leave isActive
    // alone.
    for (const auto& zone : zoomZones) zone->isActive = false;
  }
  // Remembered for the end of the fade-out. With three views open, the first closes here and
  // ContinueClosing takes the other two, one after each fade.
  closeAll = closeAllDefault && isSomethingOpened();
  CloseLastZoomZone(true);
}

void ZoomZoneController::ContinueClosing() {
  if (isSomethingOpened()) return CloseLastZoomZone(true);
  // Reached once the stack is empty, so the waiting view opens directly over the room.
  OpenAfter();
  closeAll = false;
}

void ZoomZoneController::OpenAfter() {
  // Emptied before the call, so one request opens its view just once.
  if (const auto zone = std::exchange(openAfter, nullptr)) {
    Log("Opening {} after the close", zone->zoomZoneId);
    zone->Open();
  }
}

void ZoomZoneController::DisableCloseZoomZoneForDuration(float seconds) {
  blockClosingZoomZone = true;
  // Without this an older timer would end the new block early: after a call for 3 seconds and
  // another 2 seconds later, closing would be allowed at 3 instead of 5.
  CancelCalls(kUnblock);
  CallAfter(seconds, [this] { blockClosingZoomZone = false; }, kUnblock);
}

// Crafting.

void ZoomZoneController::AssetCrafted(Ref<InventoryObjectCollection> item) {
  InputManager::instance->DisableInputs();
  // The delay is read from the top view now, while the id of the result is read only after the
  // wait. Input stays off until the routine turns it on again.
  StartRoutine(WaitForAssetCraftedDelay(GetOpenedZoomZoneCraftsIntoDelay(), item));
}

Routine ZoomZoneController::WaitForAssetCraftedDelay(float delay, Ref<InventoryObjectCollection> item) {
  co_await Seconds(delay);
  AssetBar& bar = *AssetBar::instance;
  const std::string resultName = GetOpenedZoomZoneCraftingId();
  const auto result = bar.GetAssetInAssetbar(std::string_view(resultName));
  if (item && result && resultName != item->node().name) {
    Node& source = bar.GetAssetInAssetbar(std::string_view(item->interactableName))->node();
    // The result takes over the place of the item it replaces, so that position has to be read
    // before the source is removed.
    result->node().SetSiblingIndex(bar.GetAssetbarPositionID(source));
    bar.ActivateAssetInAssetBar(result->node(), true);
    bar.RemoveAsset(source);
    bar.AddAsset(result->node());
  }
  // Runs whether or not an item was replaced, since input was disabled in either case.
  InputManager::instance->EnableInputs();
  CloseLastZoomZone(true);
}

// Layers and fades.

void ZoomZoneController::SetOpenedZoomZoneTag() {
  // Redone for the whole stack, because a view that was on top may now be covered and has to lose
  // the tag.
  for (const auto& zone : zoomZones) TagDescendants(zone->node(), zone == zoomZones.back());
}

void ZoomZoneController::CheckCollider() { Get<BoxCollider>()->SetEnabled(isSomethingOpened()); }

// Works on the last view in the stack, so it has to run after the push in Add.
void ZoomZoneController::CheckZoomZoneSpriteLayer() {
  const int place = OpenCount() - 1;
  const SortingLayer layer = ZoomZoneLayer(place);
  const Node& content = zoomZones.back()->Content();
  for (const auto& group : content.GetAllInChildren<SortingGroup>(Search::IncludeInactive)) group->sortingLayer = layer;
  for (const auto& renderer : content.GetAllInChildren<Renderer>(Search::IncludeInactive)) {
    renderer->sortingLayer = layer;
    // With both ends set to the same layer, the mask's range is confined to this view's layer.
    if (const auto mask = renderer.As<SpriteMask>()) mask->frontSortingLayer = mask->backSortingLayer = layer;
    if (renderer.As<SpriteRenderer>() && !renderer->Get<SkipAddingZoomZoneMaterial>()) {
      // Sprites at one place share a material, so a fade changes a single alpha value for all of
      // them. Those marked to skip it keep their own.
      renderer->material = materials[place];
    }
  }
}

void ZoomZoneController::FixZoomZonesZPosition(int top) {
  for (int i = 0; i < OpenCount(); ++i) {
    Node& content = zoomZones[i]->Content();
    // With the controller at z 0 and an offset of 4, the top view lies at -4 and the others at 4.
    // The collider between them shields the covered views as well as the room.
    content.SetPosition(Vec3(Vec2(content.Position()), node().Position().z + (i == top ? -offset : offset)));
  }
}

void ZoomZoneController::CheckIfMinigame() {
  // With no view open, or no minigame in the top one, null is passed on.
  const Ref<ZoomZoneClickObject> top = isSomethingOpened() ? GetZoomZone(GetOpenedZoomZoneId()) : nullptr;
  MinigameController::instance->SetMinigame(top ? top->node().GetInChildren<MinigameObject>(Search::IncludeInactive)
                                                : nullptr);
}

void ZoomZoneController::StartFade(Routine fade) {
  // The fades share one handle, so a new one ends the old one wherever its alpha stands.
  currentCoroutine.Stop();
  currentCoroutine = StartRoutine(std::move(fade));
}

Routine ZoomZoneController::FadeInSprites(Shared<Material> material) {
  if (goToZoomZoneHint) guidance::HintHandController::instance->StopHint();
  for (float elapsed = 0; elapsed <= zoomZoneOpenCloseSpeed; elapsed += kDeltaTime) {
    material->color.a = elapsed / zoomZoneOpenCloseSpeed;
    co_await NextFrame();
  }
  CheckGoToZoomZoneHint();
  // The loop seldom lands exactly on the full duration, so the final alpha is set here.
  material->color.a = 1;
}

Routine ZoomZoneController::FadeOutSprites(Shared<Material> material) {
  for (float left = zoomZoneOpenCloseSpeed; left >= kLeastSeconds; left -= kDeltaTime) {
    material->color.a = left / zoomZoneOpenCloseSpeed;
    co_await NextFrame();
  }
  CheckGoToZoomZoneHint();
  // The choice between closing on and opening the waiting view is fixed as the fade ends; a change
  // to closeAll during the pause does not affect it.
  CallAfter(kAfterFadeSeconds, [this, all = closeAll] { all ? ContinueClosing() : OpenAfter(); });
  material->color.a = 0;
}

// Hint navigation.

void ZoomZoneController::GoToZoomZone(std::string_view zoomZoneId) {
  // The room is represented by an empty path, which counts as reached when no view is open.
  zoomZoneDestinationList = zoomZoneId == kRoomId ? List<std::string>() : tree.PathTo(zoomZoneId);
  goToZoomZoneHint = true;
  if (*Constants::problemDebugOn) Log("Leading to zoom zone {}", zoomZoneId);
  CheckCurrentZoomZone();
}

void ZoomZoneController::CheckGoToZoomZoneHint() {
  // Navigation moves on after each fade, whether it was the hint or the player that led to it.
  if (goToZoomZoneHint) CallAfter(kAfterFadeSeconds, [this] { CheckCurrentZoomZone(); });
}

void ZoomZoneController::CheckCurrentZoomZone() {
  const List<std::string>& path = zoomZoneDestinationList;
  // Comparing the top view with the end of the path is enough; the views below it are not checked.
  const bool arrived = isSomethingOpened() ? !path.empty() && path.back() == GetOpenedZoomZoneId() : path.empty();
  if (arrived) {
    if (*Constants::problemDebugOn) Log("Arrived at zoom zone {}", GetOpenedZoomZoneId());
    guidance::HintManager::instance->TasksChanged(false);
    goToZoomZoneHint = false;
  } else if (zoomZones.Any([&](const auto& zone) { return !path.Contains(zone->zoomZoneId); })) {
    guidance::HintHandController::instance->ShowPointerClickOnPosition(AssetBar::instance->closeZoomZone, false, true);
  } else if (path.HasIndex(OpenCount())) {
    // With open views all on the path, their number is the index of the next step: for desk, then
    // drawer, an open desk gives 1 and so the drawer.
    const std::string next = path[OpenCount()];
    Log("The next zoom zone is {}", next);
    guidance::HintManager::instance->CheckIfVisible({next}, next, false, false);
    guidance::HintHandController::instance->ShowHint(ConditionEvent::OpenZoomZone, {next});
  }
}

std::string ZoomZoneController::GetParentName(std::string_view zoomZoneId) const {
  const List<std::string> path = tree.PathTo(zoomZoneId);
  // The path starts with the outermost view: for a drawer inside a desk the result is the desk,
  // and for the desk it is the desk itself.
  return path.empty() ? kRoomId : path.front();
}

}  // namespace room
