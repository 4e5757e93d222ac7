#pragma once

#include "room/interactables/clickable_object.h"
#include "shell/audio/sound_item.h"

namespace room {

/// A thing that is picked up: it swells where it lies, then flies into its slot of the bar.
/// Its first child is its look in the room, and its second, if any, its look in flight.
class CollectableObject final : public ClickableObject {
 public:
  static void Describe(Type<CollectableObject>& type);

  void InteractableClicked() override;
  /// Starts the flight. The rule engine asks for it when it accepts the collect.
  void MoveToAssetbar();
  /// Reports the collect and flies, whether or not the rules accept it.
  void AutoCollect();
  /// Into the bar at once, with no sound and no flight.
  void ShowInAssetbar();
  /// Raises the flight's target by that many slots.
  void fixTargetPosition(int times);
  void SetGraphics(Ref<Node> look) { graphics = look; }
  void SetAssetbarSprite(Ref<Node> look) { ToAssetbarSprite = look; }

 private:
  void Start() override;

  void FindLooks();
  void LeaveRoom();
  void ShowSlot();
  Routine ScaleUpAndMoveToAssetbar();

  float toAssetBarScale = 2;
  float moveSpeed = 2.3f;
  bool overrideCollectSound = false;
  shell::SoundItem overrideSound{};

  Ref<Node> graphics, ToAssetbarSprite;
  Vec3 originalScale{1}, startPosition{0}, targetPosition{0};
};

}  // namespace room
