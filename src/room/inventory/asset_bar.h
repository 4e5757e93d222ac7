#pragma once

#include "game.h"

namespace platform {
class ScrollBar;
class ScrollView;
}  // namespace platform
namespace toolkit {
class ImageFade;
}

namespace room {

class InteractableCollection;
class InteractableObject;
class InventoryObjectCollection;

/// The inventory bar: a scrolling column of the items that the player holds, one of which may be selected.
/// A node passed to it is a slot, or a thing in the room that has a slot's rule name.
class AssetBar final : public Component {
 public:
  static void Describe(Type<AssetBar>& type);

  static inline Ref<AssetBar> instance;

  /// Takes in the slots of a newly loaded level.
  void Setup();
  void ShowAssetBar();
  void HideAssetBar();
  /// Shows or hides the close button and the dark panel behind a close-up view.
  void FadeBlackPanel(bool fade);

  // Selection.

  /// An item with pieces missing cannot be selected.
  void Select(Ref<Node> slot, bool deselectIfSelected);
  /// `fadeIn` fades the frame away; `isAutoCall` tells the rule engine that the selection ended by itself.
  void Deselect(bool fadeIn, bool isAutoCall);
  /// The room copy of the selected item, or empty.
  Ref<InteractableCollection> SelectedRoomCopy() const;

  // Items.

  /// Starts a collectable's flight.
  void MoveToAssetbar(Ref<InteractableObject> collected);
  /// Makes room for an item: after the others, or where its slot stands when it is a crafted result.
  void ActivateAssetInAssetBar(Ref<Node> item, bool craftingObj);
  /// The item has arrived.
  void AddAsset(Ref<Node> item);
  void RemoveAsset(Ref<Node> slot);

  Ref<InventoryObjectCollection> GetAssetInAssetbar(std::string_view interactableName) const;
  Ref<InventoryObjectCollection> GetAssetInAssetbar(Ref<Node> item) const;
  /// An item's copy in the room.
  Ref<InteractableCollection> GetAssetInInteractables(std::string_view interactableName) const;
  Ref<InteractableCollection> GetAssetInInteractables(Ref<Node> slot) const;

  // Places.

  /// The world position of the item's slot; for a piece, that of the item it belongs to.
  Vec3 GetPos(Ref<Node> item);
  /// A slot's world position. For a hint, one out of view is scrolled in, and the edge it comes from is given.
  Vec3 returnPos(Ref<Node> slot, bool isHint);
  /// A slot's sibling index; 0 when the bar does not know it.
  int GetAssetbarPositionID(Ref<Node> slot) const;

  // Scrolling.

  void MoveScrollBarToAsset(Ref<InventoryObjectCollection> slot);
  void MoveUpToView(Ref<Node> slot);
  void MoveDownToView(Ref<Node> slot);
  void ArrowUp();
  void ArrowDown();
  /// The bar stands still while an item is pulled out of it.
  void InventoryObjectPulled();
  void InventoryObjectReleased();

  /// The selected slot, or empty.
  Ref<Node> selected;
  /// The close button of close-up views.
  Ref<Node> closeZoomZone;

 private:
  void Awake() override;
  void Start() override;

  void Gather();
  void FixDividers();
  int VisibleItems() const;
  void DroppedOn(Ref<InteractableObject> dropped);

  bool IsAboveView(const Node& slot) const;
  bool IsBelowView(const Node& slot) const;
  Routine RevealSoon(Ref<InventoryObjectCollection> slot);
  Routine ScrollWhile(bool (AssetBar::*isOutOfView)(const Node&) const, Ref<Node> slot, float step);
  void ScrollByItems(int items);
  void SetShown(bool shown);

  Ref<Node> ContentObj;    // lays out the slots and dividers
  Ref<Node> assetDivider;  // copied between each two items
  int numberOfAssetsSeen = 3;
  Ref<ScrollView> scrollRect;
  Ref<ScrollBar> scrollBar;               // 1 shows the start of the list
  Ref<Node> topPosition, bottomPosition;  // a slot between them is in view
  float assetbarSpeed = 0.4f;             // seconds of an arrow's scroll
  Ref<toolkit::ImageFade> select, fadePanel;

  List<Ref<InventoryObjectCollection>> listOfAssets;  // every slot, shown or not
  RoutineHandle scrollIntoView;
};

}  // namespace room
