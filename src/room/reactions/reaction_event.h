#pragma once

#include "game.h"
#include "platform/graphics/renderer.h"
#include "room/reactions/completion_type.h"
#include "shell/audio/sound_item.h"

namespace toolkit {
class KxSkeletonPlayer;
}

namespace room {

enum class ReactionType {
  Toggle,
  Animation,
  Event,
  CustomAnimation,
  PlaySound,
  SendMessage,
  BlockClick,
  CustomAction,  // has no effect
  SpineAnimation,
  CloseZoomZone,
  StopSound,
  BlockCloseZoomZone,
  Story,
};

/// How an `Animation` effect drives its animator. `Bool` flips the parameter; `String` plays the state of that name.
enum class AnimParameterType { Trigger, Bool, Integer, Float, String };

/// One effect of one reaction. Each type reads only its own group of fields. Times are seconds.
struct ReactionEvent {
  struct RandomSpineSound {
    static void Describe(Type<RandomSpineSound>& type);
    shell::SoundItem randomSoundItem{};
    float randomDelay = 0;  // after the animation starts
  };

  static void Describe(Type<ReactionEvent>& type);

  std::string reactionId;
  CompletionType completionType = CompletionType::Normal;
  bool isLevelDependant = false;  // it plays in `levelName` only
  std::string levelName;
  ReactionType reactionType = ReactionType::Toggle;
  float delay = 0;

  // Toggle.
  bool toogleSelf = true;
  Ref<Node> objectToToggle;

  // Animation.
  AnimParameterType parameterType = AnimParameterType::Trigger;
  std::string parameterName, parameterValue;

  // Event.
  Event<> multiEvent;

  // SendMessage: a node's name or path, and the operation to call on its components.
  std::string scriptName, functionName;

  // BlockClick and BlockCloseZoomZone.
  float blockClickFor = 1;

  // CloseZoomZone.
  bool closeAllZoomZones = false;
  bool disableZoomZone = false;  // it cannot be opened again

  // PlaySound and StopSound.
  shell::SoundItem soundItem{};
  float soundVolume = 1;
  bool loopSound = false, stopOtherSounds = false;
  float disableSoundAfter = 0;
  bool fadeInSound = false, fadeOutSound = false;
  float fadeInSoundLength = 0, fadeOutSoundAfter = 0, fadeOutSoundLength = 0;
  bool playRandomSounds = false;
  List<shell::SoundItem> randomSounds;

  // SpineAnimation.
  bool spineAnimationOnThisObject = true;
  Ref<toolkit::KxSkeletonPlayer> objectWithSpineAnimation;
  std::string animationName, skinName;
  bool loop = false, playOnAwake = false, enableObjectIfDisabled = true;
  bool overrideOtherAnims = false;  // cancels the object's earlier skeletal effects that are still waiting
  bool playRandomAnimations = false, playRandomSpineSound = false;
  List<std::string> randomAnimationNames;
  List<RandomSpineSound> randomSpineSounds;  // one for each of those
  bool fadeIn = false, disableAfterFadeOut = false;
  float fadeOutAfter = 0, fadeSpeed = 0.03f, startFromFrame = 0, timeScale = 1;
  MaskInteraction maskInteraction = MaskInteraction::None;
};

}  // namespace room
