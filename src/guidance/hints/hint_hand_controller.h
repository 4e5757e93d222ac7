#pragma once

#include "game.h"
#include "platform/animation/easing.h"
#include "room/rules/task_condition.h"

namespace room {
class InteractableCollection;
class InventoryObjectCollection;
}  // namespace room

namespace guidance {

/// Shows a hint as a hand that taps, drags or rubs. It chooses no targets.
///
/// There are three hands: this node for the room, one for the bar and one for buttons. The first child of each has an
/// animator that follows "animIndex". A hand that shows nothing is parked far off the screen.
class HintHandController final : public Component {
 public:
  /// The values of "animIndex".
  enum class HandAnimationStates { Default, TapLoop, TapSingle, ZoomIn, Erase, ZoomOut, ZoomOutLoop, DragIn, DragOut };

  /// Where a named thing is; at the origin when it is not found.
  struct Place {
    Vec3 position{0};
    bool foundInteractable = false;
    bool isAssetBar = false;
  };

  static void Describe(Type<HintHandController>& type);
  static inline Ref<HintHandController> instance;

  /// A level has loaded.
  void Setup();
  /// No hand shows until the next level.
  void LevelFinished() { disableHintCompletely = true; }

  // Showing.

  /// While hints are held back, the request waits and then asks for the hint anew. So does one whose thing is not
  /// there.
  void ShowHint(room::ConditionEvent conditionEvent, const List<std::string>& interactableNames);
  void ShowPointerClickOnPosition(Ref<Node> posObject, bool loop, bool ui);
  /// Taps at a keypad's slot. `StopHint` parks the hand but does not end this routine.
  Routine HandCollectedAnimation(Vec3 newPos);
  /// Glides the world hand.
  void MoveTransform(Vec3 start, Vec3 end, float time, Ease ease);
  void RepeatHint();

  // Stopping.

  void StopHint();
  /// Refuses hints until `AllowHint`. The hint that it cuts short still counts as active.
  void StopAndHoldHint();
  void AllowHint();
  /// Never while the story is told over the room, where a hand would seem to press its buttons.
  bool IsHintEnabled() const;
  /// True at most once for each hint.
  bool isHintActive() { return std::exchange(hintActive, false); }

  // What can be pointed at. The first match in order of registration counts.

  void AddInteractableCollection(Ref<room::InteractableCollection> collection);
  void RemoveInteractableCollection(Ref<room::InteractableCollection> collection);
  void AddInventoryCollection(Ref<room::InventoryObjectCollection> collection);
  void RemoveInventoryCollection(Ref<room::InventoryObjectCollection> collection);
  bool canShowHintOnIt(std::string_view interactableName) const;
  /// By rule name or zone id; with `inventory` the bar comes first, and scrolls the item into view.
  Place FindInteractablePosition(std::string_view interactableName, bool inventory) const;
  /// The camera zooms in on a thing to tap, but not on a drop target or an item with pieces missing.
  bool isZoomable(std::string_view interactableName, bool isDrag) const;

  List<Ref<room::InteractableCollection>> interactableCollections;
  List<Ref<room::InventoryObjectCollection>> inventoryCollections;
  Ref<Node> assetBarHand, uiHand;
  std::string animatorParameter = "animIndex";

 private:
  struct TapStyle;
  struct DragStyle;

  void Awake() override { instance = this; }

  Routine AnimationFor(room::ConditionEvent conditionEvent, const List<std::string>& names);
  void ShowOwnHint(room::ConditionEvent conditionEvent, const List<std::string>& names);
  Routine Tap(TapStyle style, std::string name);
  Routine Drag(DragStyle style, std::string source, std::string target);
  Routine Glide(Vec3 start, Vec3 end, float time, Ease ease);
  Routine Point(Ref<Node> posObject, bool loop, Ref<Node> hand);
  Routine Retry();
  Routine ResumeWhenAllowed(room::ConditionEvent conditionEvent);

  void Pose(Node& hand, HandAnimationStates state) const;
  void Park(Node& hand) const;
  void Finish(Node& hand);
  void StopAnimation();

  Vec3 inactivePosition{1000, 1000, 0};
  bool hintActive = false;
  bool hintHandEnabled = true;
  bool disableHintCompletely = false;
  RoutineHandle currentHintHandCoroutine, startStandardHintAfterEnable, glide;
};

}  // namespace guidance
