/*
 * Turns gestures into input events and runs the session after them, so that the game has handled
 * them on return. Press, MoveTo and Release are the steps from which Tap, Drag and Shake are
 * built. They share one finger, whose state is read back from Input each time: a press needs it
 * up, a move or a release needs it down, and otherwise the script fails.
 */
#include "gestures.h"

#include "platform/core/time.h"
#include "platform/input/input_feed.h"

namespace drive {
namespace {

// Also on a modal screen, which keeps the finger from the game.
bool IsFingerDown() { return !Input::RawTouches().empty() && !Input::RawTouches().front().IsOver(); }

}  // namespace

void Press(Session& session, Vec2 point) {
  if (IsFingerDown()) Fail("the finger is down already");
  InputFeed::Press(point);
  session.DeliverInput();
}

void MoveTo(Session& session, Vec2 point, double seconds) {
  if (!IsFingerDown()) Fail("no finger is down");
  const Vec2 from = Input::PointerPosition();
  const int64_t steps = TicksFor(static_cast<float>(seconds));
  // Counting from 1 to `steps` makes the last move land exactly on the point: with 4 steps the
  // finger stops at 1/4, 2/4, 3/4 and the end.
  for (int64_t step = 1; step <= steps; ++step) {
    InputFeed::Move(Lerp(from, point, static_cast<float>(step) / static_cast<float>(steps)));
    session.DeliverInput();
  }
  session.Tick();  // what follows the finger meets its contacts a tick later
}

void Release(Session& session) {
  if (!IsFingerDown()) Fail("no finger is down");
  // Lifts the finger where it is, so a release never adds a move of its own.
  InputFeed::Release(Input::PointerPosition());
  session.DeliverInput();
  session.Tick();
}

void Tap(Session& session, Vec2 point) {
  Press(session, point);
  session.Tick();
  Release(session);
}

void Drag(Session& session, Vec2 from, Vec2 to, double seconds) {
  Press(session, from);
  MoveTo(session, to, seconds);
  Release(session);
}

void Shake(Session& session, Vec2 point) {
  constexpr int kStrokes = 8;
  constexpr Vec2 kStroke{40, 0};
  Press(session, point);
  for (int stroke = 1; stroke <= kStrokes; ++stroke) {
    // Odd strokes go 40 pixels to the right and even ones come back, so the eighth ends on the
    // starting point.
    InputFeed::Move(stroke % 2 == 1 ? point + kStroke : point);
    session.DeliverInput();
  }
  MoveTo(session, point, kDragSeconds);  // at rest, so that the room does not glide on
  Release(session);
}

void Pinch(Session& session, Vec2 center, float pixels) {
  InputFeed::Pinch(center, pixels);
  session.DeliverInput();
}

void PressBack(Session& session) {
  InputFeed::PressKey(Key::Back);
  InputFeed::ReleaseKey(Key::Back);
  session.DeliverInput();
  session.Tick();
}

}  // namespace drive
