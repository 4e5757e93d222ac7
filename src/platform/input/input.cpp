/*
 * Plays fed input to the game in ticks, so that no short event is lost between two of them.
 * Presses, moves, keys and changes of focus wait in one queue, and `Deliver` runs it from the
 * front until an entry has to wait, which holds back all behind it and so keeps their order.
 * Pinches bypass the queue: they add up as a distance, which two fingers of their own play out
 * over the coming ticks. The game reads the resulting touches and keys, which last until the next
 * `Deliver`.
 */
#include "platform/input/input.h"

#include "platform/core/motion.h"
#include "platform/core/static.h"
#include "platform/input/input_feed.h"
#include "platform/loop.h"

namespace platform {
namespace {

constexpr float kAxisPerPixel = 0.1f;

/// What is fed as a pinch is played by two fingers of its own.
constexpr int kPinchFingers[] = {-1, -2};
constexpr float kPinchStartSpan = 480;
constexpr float kPinchLeastSpan = 20;
constexpr float kPinchPixelsPerTick = 20;
constexpr int kPinchRestTicks = 6;  // the fingers wait this long for the wheel's next notch

struct Gesture {
  enum class Stage { Off, Touching, Lifted };
  Stage stage = Stage::Off;
  Vec2 center{0};
  // `pixelsLeft` is the change of span still to be played, negative when the fingers close.
  float span = 0, pixelsLeft = 0;
  int restedTicks = 0;
};

struct State {
  /// Each returns false, having done nothing, when it must wait for the next tick.
  std::deque<std::function<bool()>> fed;
  List<Touch> touches;
  List<Key> keysDown, keysUp;
  Vec2 pointer{0};
  Gesture pinch;
  // A count, so that several can withhold input at once; each must take back its own.
  int withholders = 0;
  bool inBackground = false, focused = true, debugKeys = false;
};

Static<State> state;

Touch* Find(int finger) {
  return state->touches.Find([=](const Touch& touch) { return touch.finger == finger; });
}

// A finger whose last touch is over waits until that touch is removed, so that its end is seen. A
// second press of a finger still down is dropped, as is a press in the background.
bool Begin(int finger, Vec2 position) {
  if (const Touch* touch = Find(finger)) return !touch->IsOver();
  if (!state->inBackground) state->touches.push_back({finger, position, Vec2(0), TouchPhase::Began});
  return true;
}

bool Continue(int finger, Vec2 position, TouchPhase phase) {
  Touch* touch = Find(finger);
  if (!touch || touch->IsOver() || (phase == TouchPhase::Moved && position == touch->position)) return true;
  // A drag is seen at its last place before it is seen to end.
  const bool endsTooSoon = phase != TouchPhase::Moved && touch->phase == TouchPhase::Moved;
  // A new touch stays `Began` for a whole tick. Press, move and release fed together thus take
  // three ticks.
  if (touch->phase == TouchPhase::Began || endsTooSoon) return false;
  // Moves within one tick add up: from 10 to 15 to 22 gives a delta of 12.
  touch->delta += position - touch->position;
  touch->position = position;
  touch->phase = phase;
  return true;
}

void FeedKey(Key key, List<Key> State::* keys) {
  if (key != Key::Back && !state->debugKeys) return;
  state->fed.push_back([=] {
    // A press and release of one key fed together are seen in two ticks, in order.
    if (state->keysDown.Contains(key) || state->keysUp.Contains(key)) return false;
    ((*state).*keys).push_back(key);
    return true;
  });
}

Vec2 PinchPoint(const Gesture& pinch, int finger) {
  return pinch.center + Vec2(finger == kPinchFingers[0] ? -pinch.span : pinch.span, 0) * 0.5f;
}

// Plays at most 20 pixels a tick, so 50 take three: 20, 20 and 10. When the span would fall below
// its least, the fingers lift with the rest unplayed, and a new gesture goes on with it from the
// full span.
void MovePinch(Gesture& pinch) {
  const float step = Clamp(pinch.pixelsLeft, -kPinchPixelsPerTick, kPinchPixelsPerTick);
  pinch.restedTicks = step == 0 ? pinch.restedTicks + 1 : 0;
  const bool lifts = pinch.restedTicks > kPinchRestTicks || pinch.span + step < kPinchLeastSpan;
  if (lifts) {
    pinch.stage = Gesture::Stage::Lifted;
  } else {
    pinch.span += step;
    pinch.pixelsLeft -= step;
  }
  for (const int finger : kPinchFingers) {
    Continue(finger, PinchPoint(pinch, finger), lifts ? TouchPhase::Canceled : TouchPhase::Moved);
  }
}

void AdvancePinch(Gesture& pinch) {
  if (pinch.stage == Gesture::Stage::Touching) {
    MovePinch(pinch);
  } else if (pinch.stage == Gesture::Stage::Lifted) {
    pinch.stage = Gesture::Stage::Off;  // a tick with no finger ends the gesture for the game
  } else if (pinch.pixelsLeft != 0 && state->touches.empty()) {
    pinch = {Gesture::Stage::Touching, pinch.center, kPinchStartSpan, pinch.pixelsLeft};
    for (const int finger : kPinchFingers) Begin(finger, PinchPoint(pinch, finger));
  } else {
    // A pinch asked for while other fingers touch is dropped, not saved for later.
    pinch.pixelsLeft = 0;
  }
}

void AgeTouches() {
  state->touches.RemoveIf(std::mem_fn(&Touch::IsOver));
  // Without this a finger at rest would repeat its last delta in every tick.
  for (Touch& touch : state->touches) touch = {touch.finger, touch.position, Vec2(0), TouchPhase::Stationary};
}

const Touch* FirstTouch() { return Input::Touches().empty() ? nullptr : &state->touches.front(); }

}  // namespace

std::span<const Touch> Input::Touches() { return state->withholders ? std::span<const Touch>() : RawTouches(); }
Vec2 Input::PointerPosition() { return state->pointer; }
Vec2 Input::PointerAxis() { return FirstTouch() ? FirstTouch()->delta * kAxisPerPixel : Vec2(0); }
bool Input::PointerDown() { return FirstTouch() && FirstTouch()->phase == TouchPhase::Began; }
bool Input::PointerHeld() { return FirstTouch() && !FirstTouch()->IsOver(); }
bool Input::PointerUp() { return FirstTouch() && FirstTouch()->IsOver(); }
bool Input::KeyDown(Key key) { return !state->withholders && state->keysDown.Contains(key); }
bool Input::KeyUp(Key key) { return !state->withholders && RawKeyUp(key); }

std::span<const Touch> Input::RawTouches() { return state->touches; }
bool Input::RawKeyUp(Key key) { return state->keysUp.Contains(key); }
void Input::Withhold(bool withhold) { state->withholders += withhold ? 1 : -1; }

void InputFeed::Press(Vec2 position, int finger) {
  // Waits until the pinch's fingers are gone, so that the two never mix.
  state->fed.push_back([=] { return state->pinch.stage == Gesture::Stage::Off && Begin(finger, position); });
}

void InputFeed::Move(Vec2 position, int finger) {
  state->fed.push_back([=] { return Continue(finger, position, TouchPhase::Moved); });
}

void InputFeed::Release(Vec2 position, int finger) {
  state->fed.push_back([=] { return Continue(finger, position, TouchPhase::Ended); });
}

void InputFeed::PressKey(Key key) { FeedKey(key, &State::keysDown); }
void InputFeed::ReleaseKey(Key key) { FeedKey(key, &State::keysUp); }
void InputFeed::AllowDebugKeys(bool allow) { state->debugKeys = allow; }

void InputFeed::Pinch(Vec2 center, float pixels) {
  // The centre stays put while the fingers touch, or they would jump.
  if (state->pinch.stage != Gesture::Stage::Touching) state->pinch.center = center;
  state->pinch.pixelsLeft += pixels;
}

void InputFeed::SetInBackground(bool inBackground) {
  state->fed.push_back([=] {
    if (std::exchange(state->inBackground, inBackground) == inBackground) return true;
    // Cancels at once, even a touch that has just begun; the next tick removes it.
    for (Touch& touch : state->touches) touch.phase = TouchPhase::Canceled;
    state->pinch = {};
    SendBackground(inBackground);
    return true;
  });
}

void InputFeed::SetFocused(bool focused) {
  state->fed.push_back([=] {
    if (std::exchange(state->focused, focused) != focused) SendFocus(focused);
    return true;
  });
}

bool InputFeed::IsInBackground() { return state->inBackground; }

bool InputFeed::IsDrained() {
  return state->fed.empty() && state->pinch.stage == Gesture::Stage::Off && state->pinch.pixelsLeft == 0;
}

void InputFeed::Deliver() {
  if (!state->fed.empty() || !state->touches.empty()) Motion::Note();
  // Ageing comes before the pinch and the queue, which would otherwise find touches still in the
  // last tick's phase and wait.
  AgeTouches();
  state->keysDown.clear();
  state->keysUp.clear();
  AdvancePinch(state->pinch);
  while (!state->fed.empty() && state->fed.front()()) state->fed.pop_front();
  // Without a touch the pointer stays where it last was.
  if (!state->touches.empty()) state->pointer = state->touches.front().position;
}

}  // namespace platform
