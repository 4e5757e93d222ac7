// The timed moves, turns and scales that behaviours and puzzles share. Each reads where the node is when it starts,
// advances once a frame and lands exactly on its end value; with no duration it sets that at once.
#pragma once

#include "game.h"

namespace toolkit {

Routine Glide(Ref<Node> node, Vec3 worldPosition, float seconds);
Routine GlideLocal(Ref<Node> node, Vec3 localPosition, float seconds);
/// These two take the shorter arc.
Routine Turn(Ref<Node> node, Rotation worldRotation, float seconds);
Routine TurnLocal(Ref<Node> node, Rotation localRotation, float seconds);
Routine ScaleTo(Ref<Node> node, Vec3 localScale, float seconds);

/// Like `GlideLocal`, but it steps at the end of each frame and begins by standing still.
Routine TweenLocal(Ref<Node> node, Vec3 endPosition, float duration);

}  // namespace toolkit
