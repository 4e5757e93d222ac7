/*
 * Drives one clip through a `ClipRunner`, started by `Play` or on enabling, and advanced by
 * `Animate` at its own speed.
 */
#include "platform/animation/clip_player.h"

#include "platform/core/motion.h"

namespace platform {

REGISTER(ClipPlayer) {
  FIELDS(clip, playOnEnable, speed);
  OPERATIONS(Play);
  type.AfterLoad([](ClipPlayer& player) {
    // Finds a missing target on load, before the first `Play`.
    if (player.clip) player.runner.Bind(player.clip, player.node());
  });
}

void ClipPlayer::Play() {
  if (clip) runner.Start(clip, node());
}

void ClipPlayer::OnEnable() {
  SetAnimating(*this, true);
  if (playOnEnable) Play();
}

void ClipPlayer::Animate(float seconds) {
  if (runner.IsPlaying() && (!clip || !clip->loop)) Motion::Note();
  runner.Advance(seconds * speed);
}

}  // namespace platform
