#pragma once

#include "game.h"
#include "platform/animation/easing.h"
#include "platform/graphics/sprite_renderer.h"

namespace toolkit {

/// Fades, moves, scales and turns its node by records that reactions start. One record drives it at a time.
class CustomAnimationObject final : public Component {
 public:
  // "In" arrives at the starting value from the offset; "Out" leaves for the offset.
  enum class FadeType { None, FadeIn, FadeOut };
  enum class TranslateType { None, TranslateIn, TranslateOut };
  enum class ScaleType { None, ScaleIn, ScaleOut };
  enum class RotationType { None, RotateIn, RotateOut };

  struct AnimationEventInTime {
    static void Describe(Type<AnimationEventInTime>& type);

    float delay = 0;
    Event<> eventToFire;
  };

  struct AnimationType {
    static void Describe(Type<AnimationType>& type);

    float timeLength = 1;
    std::string reactionId;

    FadeType fadeType = FadeType::None;
    Ease typeOfFade = Ease::EaseInCubic;
    Ref<SpriteRenderer> spriteRenderer;
    Vec2 minMaxOpacity{0, 1};

    TranslateType translateType = TranslateType::None;
    Ease typeOfTranslate = Ease::EaseInCubic;
    Vec3 translateOffset{0};  // in the world

    ScaleType scaleType = ScaleType::None;
    Ease typeOfScale = Ease::EaseInCubic;
    Vec3 offsetScale{0};

    RotationType rotationType = RotationType::None;
    Ease typeOfRotation = Ease::EaseInCubic;
    Vec3 offsetRotation{0};

    bool playAnimationAfter = false;
    int animationAfterIndex = 0;
    bool enableEvents = false;
    List<AnimationEventInTime> listOfEventsInTime;
  };

  static void Describe(Type<CustomAnimationObject>& type);

  /// Starts every record of that reaction, in order.
  void PlayCustomAnimation(const std::string& reaction);
  void StartAnimation(const AnimationType& anim);
  static float CalculateEasing(float currentTime, float endTime, Ease type);

  List<AnimationType> animations;

 private:
  void Update() override;
  void Step();
  void WriteChannels();
  void End();
  void StartNextLink();
  Routine Fire(AnimationEventInTime timed);

  AnimationType currentAnimation;
  float currentAnimationTime = 0;
  bool isAnimating = false;
  bool checkEnabled = false;  // the node is still to be switched on

  // Each running channel holds the value it started from.
  std::optional<Color> fadeColor;
  std::optional<Vec3> startingTranslatePosition, startingScaleValue, startingRotationValue;

  int64_t lastLinkFrame = -1;
  bool linkIsDue = false;
};

}  // namespace toolkit
