#pragma once

#include "game.h"
#include "platform/physics/physics.h"

namespace platform {
class Camera;
struct AnimationClip;
}  // namespace platform

namespace room {

class Controller;
class InteractableCollection;
class MiniGameInputController;

/// The hub of all touches in a room. Each press, hold and release goes to every registered mini-game controller and
/// then to the collection that the press hit. Positions are screen pixels.
class InputManager final : public Component {
 public:
  static void Describe(Type<InputManager>& type);

  static inline Ref<InputManager> instance;
  static inline Ref<Camera> mainCam;
  static inline Static<bool> isZooming;

  // Blocking is one switch, not a count. Switching input off releases a finger that is down.

  /// Leaves a pending timed unblock in place, as does `DisableInputs`.
  void EnableInputs();
  void DisableInputs();
  /// Replaces the pending unblock of an earlier call, even with a shorter time.
  void DisableInputsForDuration(float secounds);
  /// Blocks for as long as an animation clip takes at that speed.
  void DisableInputsForAnimationTime(Shared<AnimationClip> clip, float speed = 1);
  /// True while input is NOT blocked, whatever the name says.
  bool isBlockerActive() const { return inputOpen; }

  /// Passes a skip to every registered mini-game controller.
  void MiniGameSkipped(std::string miniGameId);
  /// Lets go of a held finger where it is.
  void ForceRelease();
  /// Carries whatever is dragged far off the screen and drops it there.
  void ForceReleaseZero();
  /// Pans the camera with the finger, for this frame.
  void MoveWithInput();
  /// Hands the rest of the current touch to another collection.
  void SetActiveInteractableCollection(Ref<InteractableCollection> collection);
  /// True while the finger is on a plain `DraggableObject`; classes derived from it do not count.
  bool isHoldingSomething() const;

  /// What lies under a screen point.
  Hit RaycastCollider2d(Vec3 position) const;
  Ref<InteractableCollection> RaycastInteractable(Vec3 position) const;
  /// A screen point as the room's camera sees it.
  static Vec3 WorldPoint(Vec3 position);

  // For the platform controller.

  void Pressed(Vec3 position);
  void Holding(Vec3 position);
  void Relesed(Vec3 position);
  void SystemBackButton();
  void StartZooming(Vec3 direction);
  void ZoomBy(float value);
  void ZoomEnded();
  bool IsZoomEnabled() const;
  void MoveCameraBy(Vec3 value);
  /// A screen point in the room's plane, through the camera that does not move.
  Vec3 PanPoint(Vec2 position) const;

  /// The back key, unless it closed a close-up view.
  Event<> systemBackButton;
  /// In order of registration. Controllers add and remove themselves.
  List<Ref<MiniGameInputController>> miniGameInputControllers;
  /// Hit by the current press; it gets the drags and the release.
  Ref<InteractableCollection> activeInteractableCollection;
  bool isPressed = false;

 private:
  void Awake() override;
  void Start() override;

  void SetInputOpen(bool open);
  bool IsClick(Vec3 position, const Hit& releaseHit) const;
  void DetectShake();
  void OneShake();
  Routine ForceReleaseZeroCor();
  template <class F>
  void ForEachMiniGame(F call);
  template <class F>
  void ForEachActiveInteractable(F call);

  Ref<Camera> staticCamera;
  Ref<Node> UI_blocker;  // covers the interface while input is blocked
  float levelZ = 0;
  float clickAllowedTime = 0.25f;  // seconds of real time
  float clickDelta = 0.2f;         // squared world distance

  Ref<Controller> controller;
  bool inputOpen = true;
  float pressedTime = 0;
  Vec3 pressedPositionWorld{0};
  Vec3 pressedPositionScreen{0};
  bool pressHitSomething = false;
  bool blockHolding = false;
  List<float> shakeTimes;  // when the finger last changed direction
  float oldMouseAxis = 0;
};

}  // namespace room
