#pragma once

#include "game.h"

namespace platform {
class Text;
}

namespace room {

class InventoryObject;

/// One slot of the bar. A slot below another is a piece of that item.
class InventoryObjectCollection final : public Component {
 public:
  static void Describe(Type<InventoryObjectCollection>& type);

  /// The item or piece has arrived, and counts for `index` of the missing pieces.
  void AddAmount(int index);
  /// Changes the number of missing pieces by `amount`.
  void SetCompleteIndex(int amount);
  /// Finds the item that this is a piece of. A piece alone can be neither tapped nor dragged.
  void CheckParent();
  void RemoveFromAssetbar();

  /// Plays a state of its animator from the start.
  void Animate(const std::string& state);

  bool hasParent() const { return bool(assetParent); }
  Ref<InventoryObjectCollection> GetParent() const { return assetParent; }
  bool isComplete() const { return complete; }
  bool hasAppeared() const { return appeared; }
  const std::string& GetInteractableName() const { return interactableName; }

  /// The rule name, shared with the item's copy in the room.
  std::string interactableName;
  /// Pieces still missing.
  int completeIndex = 1;

 private:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  void Appear();
  void MarkComplete();
  void RefreshParentCounter();
  void SetText();
  void OfferToHints();

  bool hasCounter = false;
  Ref<Text> amountText;
  Ref<Node> mainCraftingObjectIndicator;  // marks an item that is to be put together in a close-up view

  int maxAmount = 1;
  bool complete = false, appeared = false;
  List<Ref<InventoryObject>> inventoryObjects;
  Ref<InventoryObjectCollection> assetParent;
};

}  // namespace room
