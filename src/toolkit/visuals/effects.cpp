/*
 * Holds three independent components: one steps through nodes as frames, one ramps the simulation
 * speed of particles, and one copies wave settings into a material at each update. The first two
 * run as routines over time.
 */
#include "toolkit/visuals/effects.h"

#include "platform/animation/particle_system.h"
#include "platform/graphics/material.h"

namespace toolkit {

REGISTER(SpriteAnimation) {
  FIELDS(timeBetweenSprites, spritesArray, playOnAwake, loop);
  OPERATIONS(PlayAnimation, ActivateOnly);
}

REGISTER(ParticleSpeedChange) {
  FIELDS(newSpeed, time);
  OPERATIONS(ChangeSpeed);
}

REGISTER(ShaderScript) {
  FIELDS(mat);
  // C++ reserves these three names.
  type.Field<&ShaderScript::speed>("_Speed");
  type.Field<&ShaderScript::frequency>("_Frequency");
  type.Field<&ShaderScript::amplitude>("_Amplitude");
  type.Require("it needs a material", [](const ShaderScript& self) { return bool(self.mat); });
}

void SpriteAnimation::Awake() {
  if (playOnAwake) PlayAnimation();
}

void SpriteAnimation::PlayAnimation() {
  // Two runs at once would switch each other's frames off.
  StopAllRoutines();
  StartRoutine(ShowFrames());
}

// An id outside the list, such as -1, hides all the nodes.
void SpriteAnimation::ActivateOnly(int id) {
  for (int i = 0; i < spritesArray.Count(); ++i) spritesArray[i]->SetActive(i == id);
}

Routine SpriteAnimation::ShowFrames() {
  // The test for an empty list matters with `loop`: without frames there is no wait, and the
  // routine would spin without giving control back.
  do {
    for (int i = 0; i < spritesArray.Count(); ++i) {
      ActivateOnly(i);
      co_await Seconds(timeBetweenSprites);
    }
  } while (loop && !spritesArray.empty());
}

Routine ParticleSpeedChange::Ramp() {
  const auto particles = Get<ParticleSystem>();
  const float start = particles->simulationSpeed;
  // `start` lives in the routine's own frame, so capturing it by reference holds across the wait.
  co_await Over(time, [&](float t) { particles->simulationSpeed = Lerp(start, newSpeed, t); });
  particles->simulationSpeed = newSpeed;
}

void ShaderScript::Update() {
  mat->SetFloat("_Speed", speed);
  mat->SetFloat("_Frequency", frequency);
  mat->SetFloat("_Amplitude", amplitude);
}

}  // namespace toolkit
