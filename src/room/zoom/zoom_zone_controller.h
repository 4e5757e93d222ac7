#pragma once

#include "platform/animation/curve.h"
#include "platform/graphics/material.h"
#include "room/interactables/background.h"
#include "room/zoom/zoom_zone_tree.h"

namespace room {

class InventoryObjectCollection;
class ZoomZoneClickObject;

/// Keeps the stack of open close-up views: layers and fades them, shields the room with its own box collider, and leads
/// the hint hand from view to view.
class ZoomZoneController final : public Background {
 public:
  static void Describe(Type<ZoomZoneController>& type);

  static inline Ref<ZoomZoneController> instance;
  /// The id that stands for the room itself.
  static constexpr const char* kRoomId = "default";
  /// How near to closed an animation begins or ends.
  static constexpr float kLeastSeconds = 0.01f;

  /// Forgets all about the last room, closing nothing, and takes in the views of the new one.
  void Setup();

  // Opening and closing. Requests are dropped while a view is moving, and closes also while closing is blocked.

  /// Opens the view out of `position`. A crafting view on top is closed first.
  void FindZoomZoneAndOpen(std::string zoomZoneID, Vec3 position, bool closeOthers = false);
  /// Unless `isActiveZoomZone`, the view cannot be opened again.
  void CloseLastZoomZone(bool isActiveZoomZone);
  /// Closes the top view, or with `closeAllDefault` each in turn, and then opens `next` when it is given.
  void CloseAllZoomZones(Ref<ZoomZoneClickObject> next, bool isActiveZoomZone, bool closeAllDefault);
  void BlockClosingZoomZone(bool block) { blockClosingZoomZone = block; }
  /// A second call restarts the wait.
  void DisableCloseZoomZoneForDuration(float seconds);

  bool isSomethingOpened() const { return !zoomZones.empty(); }
  int OpenCount() const { return zoomZones.Count(); }
  bool isMoving() const { return moving; }
  bool isZoomZoneOpened(Ref<ZoomZoneClickObject> zone) const;
  /// These speak of the top view; with none open, the ids are `kRoomId`.
  std::string GetOpenedZoomZoneId() const;
  std::string GetOpenedZoomZoneCraftingId() const;
  float GetOpenedZoomZoneCraftsIntoDelay() const;
  bool isCraftingZoneOpened() const;
  /// The view of that id, open or not; empty when the room has none.
  Ref<ZoomZoneClickObject> GetZoomZone(std::string_view zoomZoneId) const;
  /// Whether that item opens a crafting view.
  bool CheckIfCraftingAsset(std::string_view interactableName) const;

  // Hint navigation.

  /// Points the hand at one close button or trigger after another until that view is on top, then asks for the hint
  /// again. An id that no view has leads to the room.
  void GoToZoomZone(std::string_view zoomZoneId);
  /// Shows the next of those steps.
  void CheckCurrentZoomZone();
  /// The view in the room that holds that one at any depth, or `kRoomId`.
  std::string GetParentName(std::string_view zoomZoneId) const;

  // For the views themselves.

  void Add(ZoomZoneClickObject& zone);
  void Remove(ZoomZoneClickObject& zone);
  /// It is being destroyed with its room.
  void Forget(const ZoomZoneClickObject& zone);
  void SetMoving(bool on) { moving = on; }

  /// A view has finished opening; a view starts to close.
  Event<> zoomZoneAnimationFinished, zoomZoneClosing;
  /// Hint navigation is running.
  bool goToZoomZoneHint = false;

  Ref<Node> contentObj;              // its children are the views
  Ref<Node> zoomZoneFrame;           // copied into each view
  Shared<Material> defaultMaterial;  // of an item that is dragged out of the bar
  Curve zoomZoneCurve;
  float zoomZoneOpenCloseSpeed = 0.2f;    // seconds
  float zoomZoneScaleMultiplier = 0.08f;  // how much smaller each nested view is
  bool useCustomPositionForCloseButton = false;

 private:
  void Awake() override { instance = this; }
  void Start() override;

  void GetZoomZoneTree();
  void ContinueClosing();
  void OpenAfter();
  void AssetCrafted(Ref<InventoryObjectCollection> item);
  Routine WaitForAssetCraftedDelay(float delay, Ref<InventoryObjectCollection> item);

  void SetOpenedZoomZoneTag();
  void CheckCollider();
  void CheckZoomZoneSpriteLayer();
  void FixZoomZonesZPosition(int top);
  void CheckIfMinigame();
  void StartFade(Routine fade);
  Routine FadeInSprites(Shared<Material> material);
  Routine FadeOutSprites(Shared<Material> material);
  void CheckGoToZoomZoneHint();

  List<Shared<Material>> materials;  // one for each place in the stack
  float offset = 4;                  // the top view is this far in front of the collider, the others behind it

  List<Ref<ZoomZoneClickObject>> zoomZones;  // bottom first
  bool moving = false, closeAll = false, blockClosingZoomZone = false;
  Ref<ZoomZoneClickObject> openAfter;
  RoutineHandle currentCoroutine;  // the running fade
  ZoomZoneTree tree;
  List<std::string> zoomZoneDestinationList;
};

}  // namespace room
