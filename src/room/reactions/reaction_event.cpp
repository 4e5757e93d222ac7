/*
 * Declares which fields of an effect can be loaded, for all effect types together. The short form
 * in `effect_form.cpp` writes several of these names as keys, odd spellings such as `toogleSelf`
 * included, so a field renamed here must be renamed there too.
 */
#include "room/reactions/reaction_event.h"

#include "toolkit/skeletal/kx_skeleton_player.h"

namespace room {

REGISTER(ReactionEvent::RandomSpineSound) { FIELDS(randomSoundItem, randomDelay); }

REGISTER(ReactionEvent) {
  FIELDS(reactionId, completionType, isLevelDependant, levelName, reactionType, delay);
  FIELDS(toogleSelf, objectToToggle, parameterType, parameterName, parameterValue, multiEvent, scriptName,
         functionName);
  FIELDS(blockClickFor, closeAllZoomZones, disableZoomZone);
  FIELDS(soundItem, soundVolume, loopSound, stopOtherSounds, disableSoundAfter, fadeInSound, fadeOutSound,
         fadeInSoundLength, fadeOutSoundAfter, fadeOutSoundLength, playRandomSounds, randomSounds);
  FIELDS(spineAnimationOnThisObject, objectWithSpineAnimation, animationName, skinName, loop, playOnAwake,
         enableObjectIfDisabled, overrideOtherAnims, playRandomAnimations, playRandomSpineSound, randomAnimationNames,
         randomSpineSounds, fadeIn, disableAfterFadeOut, fadeOutAfter, fadeSpeed, startFromFrame, timeScale,
         maskInteraction);
  // `ReactionObject::Duration` divides by it to get an animation's playing time.
  type.Require("timeScale cannot be 0", [](const ReactionEvent& effect) { return effect.timeScale != 0; });
}

}  // namespace room
