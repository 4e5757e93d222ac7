#include "platform/animation/clip_player.h"

namespace platform {

REGISTER(ClipPlayer) {
  FIELDS(clip, playOnEnable, speed);
  OPERATIONS(Play);
  type.AfterLoad([](ClipPlayer& player) {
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

}  // namespace platform
