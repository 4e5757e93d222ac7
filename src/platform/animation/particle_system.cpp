/*
 * Emits, moves and draws particles in the node's frame. `Play` throws a burst and opens a span of
 * `duration` seconds, during which `Animate` emits at `rate`; at its end a loop plays again and
 * others stop. `Animate` moves the existing particles before it emits, so new ones first move a
 * tick later.
 */
#include "platform/animation/particle_system.h"

#include "platform/core/motion.h"
#include "platform/graphics/painter.h"

namespace platform {
namespace {

constexpr int kMaxParticles = 1000;

Vec2 Heading(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

}  // namespace

REGISTER(ParticleSystem) {
  type.Base<Renderer>();
  FIELDS(sprite, color, playOnEnable, loop, duration, rate, burst, area, lifetime, speed, spin, size, direction, spread,
         gravity, colors, sizeOverLife, alphaOverLife, simulationSpeed);
  OPERATIONS(Play, Stop, Emit);
  type.Require("the duration must be above 0", [](const ParticleSystem& system) { return system.duration > 0; });
}

void ParticleSystem::CollectTextures(std::vector<TexturePtr>& textures) const {
  Renderer::CollectTextures(textures);
  if (sprite) textures.push_back(sprite.GetTexture());
}

void ParticleSystem::Draw(Painter& painter) const {
  for (const Particle& particle : particles) {
    // Stays below 1, as `Animate` removes particles that reach their lifetime. `Emit` keeps the
    // lifetime at `kDeltaTime` or more, so this never divides by 0.
    const float life = particle.age / particle.lifetime;
    const Vec2 xAxis = Heading(particle.angle) * particle.size * sizeOverLife.Evaluate(life);
    painter.SetTransform({xAxis, Vec2(-xAxis.y, xAxis.x), particle.position});
    painter.Draw(sprite, particle.color * color * Color::White().WithAlpha(alphaOverLife.Evaluate(life)));
  }
}

void ParticleSystem::Play() {
  emitting = true;
  time = 0;
  Emit(burst);
}

void ParticleSystem::Emit(int count) {
  const Vec2 centred(-0.5f, 0.5f);
  // At the limit the remaining particles are dropped, not postponed.
  for (int i = 0; i < count && particles.Count() < kMaxParticles; ++i) {
    // A direction of 90 with a spread of 60 gives headings from 60 to 120 degrees.
    const Vec2 heading = Heading(direction + spread * Pick(centred));
    particles.push_back({.position = area * Vec2{Pick(centred), Pick(centred)},
                         .velocity = heading * Pick(speed),
                         .angle = spin == Vec2(0) ? 0 : Pick({0, 360}),
                         .spin = Pick(spin),
                         .size = Pick(size),
                         .color = colors.empty() ? Color::White() : colors[chance() % colors.size()],
                         .lifetime = std::max(Pick(lifetime), kDeltaTime)});
  }
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  SetAnimating(*this, true);
  // The sibling index gives siblings enabled in the same frame different seeds.
  chance.seed(node().SiblingIndex() + Time::Frame());
  chance.discard(1);  // the first number of a small seed is always small
  if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  SetAnimating(*this, false);
  Stop();
  // Unlike `Stop` alone, disabling also removes the particles in flight.
  particles.clear();
}

void ParticleSystem::Animate(float seconds) {
  if (!loop && !particles.empty()) Motion::Note();
  // A negative speed counts as 0, so particles never grow younger.
  seconds *= std::max(simulationSpeed, 0.f);
  for (Particle& particle : particles) {
    particle.age += seconds;
    particle.velocity.y -= gravity * seconds;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
  }
  particles.RemoveIf([](const Particle& particle) { return particle.age >= particle.lifetime; });
  if (!emitting) return;

  // Carries the fraction from tick to tick: a rate of 10 at 60 ticks a second owes a sixth each
  // time, so about every sixth tick emits one.
  owed += rate * seconds;
  Emit(static_cast<int>(owed));
  owed -= std::floor(owed);
  time += seconds;
  if (time >= duration) loop ? Play() : Stop();
}

float ParticleSystem::Pick(Vec2 range) {
  return Lerp(range.x, range.y, static_cast<float>(chance()) / static_cast<float>(chance.max()));
}

}  // namespace platform
