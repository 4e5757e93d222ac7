/*
 * Turns SDL's events into calls of `InputFeed`. `PumpWindowEvents` empties SDL's queue and hands
 * each event to `Feed`, which picks a handler by type; the handlers translate positions, fingers
 * and keys into the feed's terms. The game sees none of it until the feed delivers it in a tick.
 * SDL wants its events polled on the thread that set up the video.
 */
#include <SDL.h>

#include "platform/graphics/screen.h"
#include "platform/input/input_feed.h"

namespace platform {
namespace {

constexpr float kPinchPixelsPerNotch = 40;

/// From a fraction of the window, counted from its top left corner, to screen pixels.
Vec2 FromFraction(float x, float y) { return Vec2(x, 1 - y) * Screen::Size(); }

// Adding 0.5 aims at the middle of the window's pixel. In a window of 200 by 100, the point (99,
// 24) gives the fractions 0.4975 and 0.245, which on a screen of 400 by 200 is (199, 151). The
// size starts as 1 by 1 so that the division holds even if SDL no longer knows the window.
Vec2 FromWindow(Uint32 window, int x, int y) {
  int width = 1, height = 1;
  SDL_GetWindowSize(SDL_GetWindowFromID(window), &width, &height);
  return FromFraction((x + 0.5f) / width, (y + 0.5f) / height);
}

void OnButton(const SDL_MouseButtonEvent& event) {
  // SDL can report a touch as a mouse too. `OnFinger` takes care of touches, so without this test
  // one tap would be fed twice.
  if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) return;
  const auto feed = event.state == SDL_PRESSED ? InputFeed::Press : InputFeed::Release;
  // A function pointer carries no default arguments, so the mouse's finger 0 is spelled out.
  feed(FromWindow(event.windowID, event.x, event.y), 0);
}

void OnMotion(const SDL_MouseMotionEvent& event) {
  if (event.which != SDL_TOUCH_MOUSEID) InputFeed::Move(FromWindow(event.windowID, event.x, event.y));
}

void OnWheel(const SDL_MouseWheelEvent& event) {
  // Finer wheels report parts of a notch: 0.5 moves the fingers 20 pixels apart, -1 moves them 40
  // together.
  InputFeed::Pinch(FromWindow(event.windowID, event.mouseX, event.mouseY), event.preciseY * kPinchPixelsPerNotch);
}

void OnFinger(const SDL_TouchFingerEvent& event, void (*feed)(Vec2, int)) {
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // a touchpad is a mouse
  // The mask cuts SDL's 64-bit id down to 0 to 32767, and the 1 keeps clear of the mouse's finger
  // 0.
  feed(FromFraction(event.x, event.y), 1 + static_cast<int>(event.fingerId & INT16_MAX));
}

void OnKey(const SDL_KeyboardEvent& event) {
  static constexpr std::pair<SDL_Keycode, Key> kKeys[] = {{SDLK_ESCAPE, Key::Back},
                                                          {SDLK_AC_BACK, Key::Back},
                                                          {SDLK_SPACE, Key::Space},
                                                          {SDLK_a, Key::A},
                                                          {SDLK_x, Key::X}};
  const auto feed = event.state == SDL_PRESSED ? InputFeed::PressKey : InputFeed::ReleaseKey;
  for (const auto& [code, key] : kKeys) {
    // The system's key repeat is dropped, so a key held down is pressed once.
    if (code == event.keysym.sym && !event.repeat) feed(key);
  }
}

void OnWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      return InputFeed::SetInBackground(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      return InputFeed::SetInBackground(false);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return InputFeed::SetFocused(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return InputFeed::SetFocused(false);
  }
}

void Feed(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return OnButton(event.button);
    case SDL_MOUSEMOTION:
      return OnMotion(event.motion);
    case SDL_MOUSEWHEEL:
      return OnWheel(event.wheel);
    case SDL_FINGERDOWN:
      return OnFinger(event.tfinger, InputFeed::Press);
    case SDL_FINGERMOTION:
      return OnFinger(event.tfinger, InputFeed::Move);
    case SDL_FINGERUP:
      return OnFinger(event.tfinger, InputFeed::Release);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return OnKey(event.key);
    case SDL_WINDOWEVENT:
      return OnWindow(event.window);
  }
}

}  // namespace

InputFeed::WindowNews InputFeed::PumpWindowEvents() {
  WindowNews news;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    news.quit |= event.type == SDL_QUIT;
    // Every window event counts, even a mere change of focus.
    news.exposed |= event.type == SDL_WINDOWEVENT;
    Feed(event);
  }
  return news;
}

}  // namespace platform
