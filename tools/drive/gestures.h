// What fingers do, in screen pixels. Each returns when the game has seen all of it.
#pragma once

#include "session.h"

namespace drive {

/// Too long for a click.
constexpr double kDragSeconds = 0.4;

void Press(Session& session, Vec2 point);
/// Moves the finger that is down, at an even pace.
void MoveTo(Session& session, Vec2 point, double seconds = kDragSeconds);
void Release(Session& session);

void Tap(Session& session, Vec2 point);
void Drag(Session& session, Vec2 from, Vec2 to, double seconds = kDragSeconds);
/// Strokes from side to side, with no pause between them.
void Shake(Session& session, Vec2 point);
/// Two fingers move that far apart, or together if negative.
void Pinch(Session& session, Vec2 center, float pixels);
void PressBack(Session& session);

}  // namespace drive
