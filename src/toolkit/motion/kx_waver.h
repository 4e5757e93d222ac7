#pragma once

#include "platform/animation/tween.h"
#include "toolkit/events/kx_event_system.h"

namespace toolkit {

/// Endless idle motion: a swing or a spin, a drift, a pulse of size and one of opacity. The swing and the loops go on
/// while the node is inactive, unless `resetOnDisable` is set.
class KXWaver final : public Component {
 public:
  static void Describe(Type<KXWaver>& type);

  /// Adds to whatever is already running.
  void Play();
  /// Ends the loops and the current swing where they are. A spin, a turn and a swing that is pausing go on.
  void Stop();
  /// Stops, and restores the pose it had when it was created.
  void ResetWaver();
  void StopRotate() { swing.Kill(); }
  void RotateToDegree();
  /// True starts one more spin.
  void SetRotateFullCircle(bool on);
  /// Replaces the spin with one of `step` degrees a frame.
  void SetFullCircleRotation(float step);
  /// Spins on until a step lands exactly on `stopAngle`.
  void StopFullRotateAt(float stopAngle);
  /// Changes the swing now, and lets it settle back over `returnSwingCount` swings.
  void UpdateRotate(float newAngle, float newSpeed, int returnSwingCount);
  /// One full turn at `angle` degrees a second.
  void RotateOnce(float angle);

  KxEventSystem onEnable;
  /// The length of each swing and of each half of a loop.
  float period = 1;
  bool playOnStart = true, playOnEnable = false, resetOnDisable = false;

  bool rotateFullCircle = false;
  float addAngle = 0;  // a frame

  bool rotateToDegree = false;
  float degree = 0, rotationTime = 0;

  bool rotate = false;
  float pause = 0;
  bool randomPauseDuration = false;
  Vec2 minMaxPauseDuration;
  float angleOffset = 45;
  bool randomOffset = false;
  Vec2 minMaxAngleOffset;

  bool usePosProp = false, randomPosition = false;
  Vec2 minMaxPosX, minMaxPosY;
  bool positionX = false, positionY = false;
  Vec2 positionOffset;

  bool useScaleProp = false, scaleX = false, scaleY = false;
  Vec2 scale;

  bool alpha = false;
  float alphaValue = 0.5f, alphaPause = 0;
  bool alphaRandomPause = false;
  Vec2 minMaxAlphaPause;

  /// The way out and the way back: an easing's name, or a curve of one's own.
  Curve rotateInEasing = Ease::EaseInOutSine, rotateOutEasing = Ease::EaseInOutSine;
  Curve positionInEasing = Ease::EaseInOutSine, positionOutEasing = Ease::EaseInOutSine;
  Curve scaleInEasing = Ease::EaseInOutSine, scaleOutEasing = Ease::EaseInOutSine;
  Curve alphaInEasing = Ease::EaseInOutSine, alphaOutEasing = Ease::EaseInOutSine;

 private:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  void LoopScale();
  void LoopPosition();
  void LoopAlpha();
  void Swing();
  void SwingEnded();
  static Routine SwingAfter(Ref<KXWaver> waver, float seconds);
  Routine Spin();
  Routine SpinUntil(float stopAngle);
  Routine TurnToDegree();
  Routine TurnOnce(float degreesPerSecond);

  Vec3 initialScale, initialPosition;
  Rotation initialRotation;
  Color initialColor;
  bool waitStart = true, reset = false;
  Tween scaleLoop, positionLoop, alphaLoop, swing;
  RoutineHandle spin;

  bool back = false, rotateFalling = false;
  float rotateInitialValue = 0, rotateUpdatedValue = 0, rotateUpdatedPeriod = 0;
  float rotateReturnValue = 0, rotateReturnPeriod = 0;
  float swingStartedAt = 0, swingLength = 0;
};

}  // namespace toolkit
