/*
 * Plays one record at a time on its node: StartAnimation copies the record, notes the starting
 * value of each channel it uses and writes the first step at once. Update then calls Step, which
 * writes the channels and moves the clock on, until End clears them and perhaps starts a linked
 * record. The optional starting values double as the switches that tell WriteChannels which
 * channels run.
 */
#include "toolkit/skeletal/custom_animation_object.h"

#include "platform/input/input.h"

namespace toolkit {
namespace {

// With start 5, offset 2 and share 0.25, inward goes from 7 towards 5 and gives 6.5, while outward
// goes from 5 towards 7 and gives 5.5.
Vec3 Travelled(Vec3 start, Vec3 offset, bool inward, float share) {
  return inward ? Lerp(start + offset, start, share) : Lerp(start, start + offset, share);
}

}  // namespace

REGISTER(CustomAnimationObject::AnimationEventInTime) { FIELDS(delay, eventToFire); }

REGISTER(CustomAnimationObject::AnimationType) {
  FIELDS(timeLength, reactionId, fadeType, typeOfFade, spriteRenderer, minMaxOpacity, translateType, typeOfTranslate,
         translateOffset, scaleType, typeOfScale, offsetScale, rotationType, typeOfRotation, offsetRotation,
         playAnimationAfter, animationAfterIndex, enableEvents, listOfEventsInTime);
  type.Require("a fade needs a spriteRenderer",
               [](const AnimationType& anim) { return anim.fadeType == FadeType::None || anim.spriteRenderer; });
}

REGISTER(CustomAnimationObject) {
  FIELDS(animations);
  OPERATIONS(PlayCustomAnimation);
  type.Require("animationAfterIndex must name a record", [](const CustomAnimationObject& object) {
    return object.animations.All([&](const AnimationType& anim) {
      return !anim.playAnimationAfter || object.animations.HasIndex(anim.animationAfterIndex);
    });
  });
}

void CustomAnimationObject::PlayCustomAnimation(const std::string& reaction) {
  if (animations.empty()) return Log("invalid animation");
  for (const AnimationType& anim : animations) {
    if (anim.reactionId == reaction) StartAnimation(anim);
  }
}

void CustomAnimationObject::StartAnimation(const AnimationType& anim) {
  currentAnimation = anim;
  currentAnimationTime = 0;
  // A link still waiting from the record before is dropped.
  linkIsDue = false;
  if (anim.fadeType != FadeType::None) fadeColor = anim.spriteRenderer->color;
  if (anim.translateType != TranslateType::None) startingTranslatePosition = node().Position();
  if (anim.scaleType != ScaleType::None) startingScaleValue = node().LocalScale();
  if (anim.rotationType != RotationType::None) startingRotationValue = node().LocalRotation().Angles();
  isAnimating = checkEnabled = true;
  Step();

  // Step may already have ended this record and put the next link in currentAnimation, so the
  // events are read from `anim`.
  if (!anim.enableEvents) return;
  for (const AnimationEventInTime& timed : anim.listOfEventsInTime) StartRoutine(Fire(timed));
}

float CustomAnimationObject::CalculateEasing(float currentTime, float endTime, Ease type) {
  // A record of no length counts as finished, which avoids dividing by zero and puts its end
  // values in the first write.
  return Eased(type, endTime > 0 ? currentTime / endTime : 1);
}

void CustomAnimationObject::Update() {
  linkIsDue ? StartNextLink() : Step();
  if (Input::KeyUp(Key::A) && !animations.empty()) StartAnimation(animations.front());
}

void CustomAnimationObject::Step() {
  if (!isAnimating) return;
  WriteChannels();
  // Switched on after the first write, so that the node does not appear in its old state.
  if (std::exchange(checkEnabled, false)) node().SetActive(true);
  // The clock moves after the write: with a length of 1 and steps of 0.25, the shares before
  // easing are 0, 0.25, 0.5 and 0.75, and then End runs.
  currentAnimationTime += kDeltaTime;
  if (currentAnimationTime >= currentAnimation.timeLength) End();
}

void CustomAnimationObject::WriteChannels() {
  const AnimationType& anim = currentAnimation;
  const auto share = [&](Ease ease) { return CalculateEasing(currentAnimationTime, anim.timeLength, ease); };

  // A channel that an earlier record left running goes on with this record's settings, which may name no sprite.
  if (fadeColor && anim.spriteRenderer) {
    const Vec2 ends = anim.minMaxOpacity;
    const float faded = share(anim.typeOfFade);
    // With opacities 0.2 and 1 and an eased share of 0.25, fading in gives 0.4 and fading out 0.8.
    fadeColor->a = anim.fadeType == FadeType::FadeIn ? Lerp(ends.x, ends.y, faded) : Lerp(ends.y, ends.x, faded);
    anim.spriteRenderer->color = *fadeColor;
  }
  if (startingTranslatePosition) {
    node().SetPosition(Travelled(*startingTranslatePosition, anim.translateOffset,
                                 anim.translateType == TranslateType::TranslateIn, share(anim.typeOfTranslate)));
  }
  if (startingScaleValue) {
    node().SetLocalScale(Travelled(*startingScaleValue, anim.offsetScale, anim.scaleType == ScaleType::ScaleIn,
                                   share(anim.typeOfScale)));
  }
  if (startingRotationValue) {
    node().SetLocalRotation(
        Rotation::Euler(Travelled(*startingRotationValue, anim.offsetRotation,
                                  anim.rotationType == RotationType::RotateIn, share(anim.typeOfRotation))));
  }
}

// Only the position lands exactly; the other channels keep their last step.
void CustomAnimationObject::End() {
  if (startingTranslatePosition) {
    node().SetPosition(Travelled(*startingTranslatePosition, currentAnimation.translateOffset,
                                 currentAnimation.translateType == TranslateType::TranslateIn, 1));
  }
  isAnimating = false;
  fadeColor.reset();
  // Cleared before the link starts, since StartAnimation fills them again for the next record.
  startingTranslatePosition = startingScaleValue = startingRotationValue = std::nullopt;
  if (currentAnimation.playAnimationAfter) StartNextLink();
}

// One link a frame, or a loop of records shorter than a frame would never yield.
void CustomAnimationObject::StartNextLink() {
  // If a link already started in frame 10, a second one in that frame is put off, and the next
  // Update starts it.
  linkIsDue = std::exchange(lastLinkFrame, Time::Frame()) == Time::Frame();
  if (!linkIsDue) StartAnimation(animations[currentAnimation.animationAfterIndex]);
}

// Takes its own copy, as it outlives the call that started it; a new record does not stop it.
Routine CustomAnimationObject::Fire(AnimationEventInTime timed) {
  co_await Seconds(timed.delay);
  timed.eventToFire.Raise();
}

}  // namespace toolkit
