/*
 * Keeps a node in motion by handing each kind of movement to a tween or a routine. Play builds
 * looped sequences for size, position and opacity that go out and come back, while a spin or a
 * turn is a routine that writes the rotation frame by frame. The swing is a chain instead: Swing
 * starts one tween, SwingEnded prepares the next size and side, and SwingAfter waits before
 * calling Swing again. Awake stores the pose that ResetWaver puts back.
 */
#include "toolkit/motion/kx_waver.h"

#include "platform/graphics/sprite_renderer.h"
#include "platform/ui/image.h"

namespace toolkit {
namespace {

/// The bounds may be given either way round.
float Draw(Vec2 range) { return Random::Range(std::min(range.x, range.y), std::max(range.x, range.y)); }

}  // namespace

REGISTER(KXWaver) {
  FIELDS(onEnable, period, playOnStart, playOnEnable, resetOnDisable, rotateFullCircle, addAngle, rotateToDegree,
         degree, rotationTime, rotate, pause, randomPauseDuration, minMaxPauseDuration, angleOffset, randomOffset,
         minMaxAngleOffset, rotateInEasing, rotateOutEasing);
  FIELDS(usePosProp, randomPosition, minMaxPosX, minMaxPosY, positionX, positionY, positionOffset, positionInEasing,
         positionOutEasing, useScaleProp, scaleX, scaleY, scale, scaleInEasing, scaleOutEasing, alpha, alphaValue,
         alphaPause, alphaRandomPause, minMaxAlphaPause, alphaInEasing, alphaOutEasing);
  OPERATIONS(Play, Stop, ResetWaver, StopRotate, RotateToDegree, SetFullCircleRotation, StopFullRotateAt, UpdateRotate,
             RotateOnce);
  type.Operation("RotateFullCircle", &KXWaver::SetRotateFullCircle);
  // A swing takes its length from this value, and `UpdateRotate` divides by that length.
  type.Require("period must be above zero", [](const KXWaver& waver) { return waver.period > 0; });
}

void KXWaver::Awake() {
  initialScale = node().LocalScale();
  initialRotation = node().LocalRotation();
  initialPosition = node().LocalPosition();
  if (const auto sprite = Get<SpriteRenderer>()) initialColor = sprite->color;
}

void KXWaver::OnEnable() {
  onEnable.InvokeEvents();
  // `waitStart` is still true until `Start` has run, so `playOnEnable` counts only for later
  // enablings and does not double what `playOnStart` starts.
  if (!waitStart && playOnEnable) Play();
}

void KXWaver::Start() {
  if (playOnStart) Play();
  waitStart = false;
}

void KXWaver::OnDisable() {
  if (resetOnDisable) ResetWaver();
}

void KXWaver::Play() {
  if (scaleX || scaleY) LoopScale();
  if (positionX || positionY) LoopPosition();
  // At most one of the three starts here, as they all write the same rotation: spin before turn,
  // turn before swing.
  if (rotateFullCircle) {
    spin = StartRoutine(Spin());
  } else if (rotateToDegree) {
    RotateToDegree();
  } else if (rotate) {
    rotateInitialValue = node().LocalAngle();
    rotateUpdatedPeriod = period;
    rotateUpdatedValue = angleOffset;
    Swing();
  }
  if (alpha) LoopAlpha();
}

void KXWaver::Stop() {
  for (const Tween& tween : {scaleLoop, positionLoop, alphaLoop, swing}) tween.Kill();
}

void KXWaver::ResetWaver() {
  reset = true;
  // The tweens go first, or they would write over the values restored below.
  Stop();
  if (usePosProp) node().SetLocalPosition(initialPosition);
  if (rotate || rotateToDegree || rotateFullCircle) node().SetLocalRotation(initialRotation);
  if (const auto sprite = Get<SpriteRenderer>(); alpha && sprite) sprite->color = initialColor;
  if (useScaleProp) node().SetLocalScale(initialScale);
}

void KXWaver::LoopScale() {
  const Vec3 rest = node().LocalScale();
  const Vec3 far(scaleX ? scale.x : rest.x, scaleY ? scale.y : rest.y, rest.z);
  scaleLoop = TweenSequence(this)
                  .Append(TweenScale(node(), far, period).SetEase(scaleInEasing))
                  .Append(TweenScale(node(), rest, period).SetEase(scaleOutEasing))
                  .Loop();
}

void KXWaver::LoopPosition() {
  const Vec3 rest = node().LocalPosition();
  Vec3 far = rest + Vec3(positionX ? positionOffset.x : 0, positionY ? positionOffset.y : 0, 0);
  if (randomPosition) far += Vec3{Draw(minMaxPosX), Draw(minMaxPosY), 0};
  positionLoop = TweenSequence(this)
                     .Append(TweenLocalMove(node(), far, period).SetEase(positionInEasing))
                     .Append(TweenLocalMove(node(), rest, period).SetEase(positionOutEasing))
                     .AppendCall([this] {
                       if (reset) node().SetLocalPosition(initialPosition);
                     })
                     .Loop();
}

void KXWaver::LoopAlpha() {
  const auto sprite = Get<SpriteRenderer>();
  const auto image = Get<Image>();
  if (!sprite && !image) return;

  const Color rest = sprite ? sprite->color : image->color;
  const auto fadeTo = [&](Color color) {
    return image ? TweenColor(image, color, period) : TweenColor(sprite, color, period);
  };
  alphaLoop = TweenSequence(this);
  // The pause is a step of the sequence, so it returns in every round, and a random one is drawn
  // once and keeps its length.
  if (alphaRandomPause || alphaPause > 0) alphaLoop.AppendPause(alphaRandomPause ? Draw(minMaxAlphaPause) : alphaPause);
  alphaLoop.Append(fadeTo(rest.WithAlpha(alphaValue)).SetEase(alphaInEasing))
      .Append(fadeTo(rest).SetEase(alphaOutEasing))
      .Loop();
}

void KXWaver::Swing() {
  if (randomOffset) rotateUpdatedValue = angleOffset = Draw(minMaxAngleOffset);
  swing.Kill();
  swingStartedAt = Time::Now();
  swingLength = rotateUpdatedPeriod;
  // Sides alternate around the middle: from 10 with an offset of 45 the node goes to 55, then -35,
  // then 55 again.
  const Rotation end = Rotation::Z(rotateInitialValue + (back ? -rotateUpdatedValue : rotateUpdatedValue));
  swing = TweenLocalRotation(node(), end, swingLength)
              .SetEase(back ? rotateOutEasing : rotateInEasing)
              .OnComplete([self = Ref(this)] {
                if (self) self->SwingEnded();
              });
}

void KXWaver::SwingEnded() {
  if (rotateFalling) {
    rotateUpdatedValue = MoveTowards(rotateUpdatedValue, angleOffset, rotateReturnValue);
    rotateUpdatedPeriod = MoveTowards(rotateUpdatedPeriod, period, rotateReturnPeriod);
  }
  back = !back;
  KxEventController::Instance().StartRoutine(SwingAfter(this, randomPauseDuration ? Draw(minMaxPauseDuration) : pause));
}

// Runs on the event controller, not on this component, so the pause goes on when the node is
// switched off. The waver may be destroyed meanwhile, hence the test after the wait.
Routine KXWaver::SwingAfter(Ref<KXWaver> waver, float seconds) {
  co_await Over(seconds, [](float) {});
  if (waver) waver->Swing();
}

void KXWaver::UpdateRotate(float newAngle, float newSpeed, int returnSwingCount) {
  // A swing cut short hands only its remaining share of time to the new one: a quarter played and
  // a `newSpeed` of 2 give 1.5 seconds. Between swings the share played is 0.
  const float played = swing.IsRunning() ? Clamp01((Time::Now() - swingStartedAt) / swingLength) : 0;
  const auto swings = static_cast<float>(std::max(returnSwingCount, 1));
  rotateUpdatedValue = newAngle;
  rotateUpdatedPeriod = (1 - played) * newSpeed;
  rotateFalling = true;
  // From 90 back to 45 in 3 swings is 15 a swing: 90, 75, 60, 45.
  rotateReturnValue = std::abs(angleOffset - newAngle) / swings;
  rotateReturnPeriod = std::abs(period - newSpeed) / swings;
  Swing();
  // Only the swing just started is shortened; the settling sets out from the full length.
  rotateUpdatedPeriod = newSpeed;
}

void KXWaver::RotateToDegree() { StartRoutine(TurnToDegree()); }

Routine KXWaver::TurnToDegree() {
  const Rotation start = node().LocalRotation();
  if (rotationTime <= 0) co_return;
  co_await Over(rotationTime, [&](float t) { node().SetWorldRotation(Lerp(start, Rotation::Z(degree), t)); });
}

void KXWaver::SetRotateFullCircle(bool on) {
  rotateFullCircle = on;
  if (on) spin = StartRoutine(Spin());
}

void KXWaver::SetFullCircleRotation(float step) {
  spin.Stop();
  addAngle = step;
  spin = StartRoutine(Spin());
}

Routine KXWaver::Spin() {
  // A copy, so a later change of `addAngle` does not reach a running spin; `SetFullCircleRotation`
  // therefore starts a new one.
  const float step = addAngle;
  while (rotateFullCircle) {
    node().Rotate(step);
    co_await NextFrame();
  }
}

void KXWaver::StopFullRotateAt(float stopAngle) {
  spin.Stop();
  StartRoutine(SpinUntil(stopAngle));
}

Routine KXWaver::SpinUntil(float stopAngle) {
  // Rounding the start to a whole degree lets whole steps meet a whole `stopAngle` exactly: 87.6
  // becomes 88, and a step of 2 reaches 90.
  for (float angle = std::nearbyint(node().Angle()); angle != stopAngle;) {
    angle = std::fmod(angle + addAngle, 360.f);
    node().SetAngle(angle);
    co_await NextFrame();
  }
}

void KXWaver::RotateOnce(float angle) {
  if (angle != 0) StartRoutine(TurnOnce(angle));
}

Routine KXWaver::TurnOnce(float degreesPerSecond) {
  const Rotation start = node().LocalRotation();
  // The sign gives only the direction: 90 and -90 both take 4 seconds.
  co_await Over(std::abs(360 / degreesPerSecond),
                [&](float t) { node().SetLocalRotation(start * Rotation::Z(Sign(degreesPerSecond) * 360 * t)); });
}

}  // namespace toolkit
