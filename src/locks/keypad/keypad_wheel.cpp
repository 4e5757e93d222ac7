/*
 * Turns drags and taps into a scroll value measured in digits, and that value into digit
 * positions. A drag moves the strip directly; taps and the snap after a drag both go through
 * ScrollTo, which alone updates currentIndex. When ScrollTo ends, the anchor is refreshed, the
 * mini-game's step is marked and the lock is told to check for a win. The scroll value wraps round
 * the strip, so code that spans several frames must allow for a jump by the number of digits.
 */
#include "locks/keypad/keypad_wheel.h"

#include "locks/keypad/keypad_anchor.h"
#include "locks/keypad/keypad_lock.h"
#include "locks/keypad/keypad_rows.h"
#include "locks/row_names.h"
#include "room/minigame/minigame_controller.h"
#include "room/minigame/minigame_object.h"
#include "room/reactions/reaction_controller.h"

namespace locks {
namespace {

constexpr float kStepSeconds = 0.08f;
constexpr float kTapBand = 0.1f;  // world units
constexpr float kFlick = 0.1f;    // world units in one frame
constexpr float kHalfDigit = 0.5f;

Ref<MinigameObject> CurrentMinigame() { return MinigameController::instance->currentMinigame; }

}  // namespace

REGISTER(KeypadWheel) {
  FIELDS(row, ID, currentIndex, finishIndex, numbers, checkFinishEvent, startPos, endPos, hidePos, scrollSpeedFactor);
  OPERATIONS(AllFinished, SoundEffect, animated_VA);
  RequireRow(type, KeypadRows());
  type.Require("currentIndex and finishIndex must be digits of the wheel", [](const KeypadWheel& wheel) {
    return AllIndexInto({wheel.currentIndex, wheel.finishIndex}, wheel.numbers);
  });
  type.Require("a wheel needs startPos, endPos and hidePos",
               [](const KeypadWheel& wheel) { return wheel.startPos && wheel.endPos && wheel.hidePos; });
}

void KeypadWheel::OnEnable() {
  // Copied on the first enabling only, so a wheel that is switched off and on keeps its scroll
  // value.
  if (!std::exchange(wasEnabled, true)) currentScrollValue = static_cast<float>(currentIndex);
  numbers[currentIndex]->SetPosition(endPos->Position());
}

bool KeypadWheel::IsFrozenByHint() const {
  return CurrentMinigame() && CurrentMinigame()->hintPlaying && ShowsAnswer();
}

void KeypadWheel::Pressed(Vec3 position) {
  if (IsFrozenByHint()) return;
  SoundEffect();
  clickIsActive = false;
  clickEnabled = true;
  // The snap is stopped but a running tap step is not, so that quick taps can queue behind it.
  snap.Stop();
  startingHoldPosition = position;
  startScrollValue = currentScrollValue;
}

void KeypadWheel::Holding(Vec3 position) {
  if (clickIsActive || IsFrozenByHint()) return;
  const float previuosDiff = std::exchange(yDiff, WorldPoint(position).y - WorldPoint(startingHoldPosition).y);
  if (clickEnabled) {
    if (std::abs(yDiff) <= kTapBand) return;
    // The finger has left the tap band, so the drag takes over from any tap step still moving the
    // strip.
    tempCor.Stop();
    clickEnabled = false;
  }
  deltaDiff = yDiff - previuosDiff;
  // The wrap's shift is added to the start value too, or the next frame would begin from the wrong
  // turn. With 10 digits, a start of 9 and a drag of -1 at speed 0.8 give 9.8, which wraps to
  // -0.2; the start becomes -1, and the same drag gives -0.2 again.
  startScrollValue += SetScrollValue(startScrollValue - yDiff * scrollSpeedFactor);
  // currentIndex waits for the snap, so a digit that merely passes by during a drag does not count
  // as shown.
  SetNumbersPosition(/*changeIndex=*/false);
}

void KeypadWheel::Released(bool isClick) {
  if (IsFrozenByHint()) return CurrentMinigame()->RepeatKeypadHint();
  ReactionController::instance->InvokeReaction(kKeypadClick, CompletionType::Simulation);
  if (!isClick || !clickEnabled) {
    snap = StartStep(ScrollToClosestNumber());
    return;
  }
  clickIsActive = true;
  if (tempCor.IsRunning()) {
    ++counter;
  } else {
    tempCor = StartStep(AnimateClick());
  }
}

Routine KeypadWheel::AnimateClick() {
  // Three quick taps start one routine and leave counter at 2, which makes three steps in all.
  for (;; --counter) {
    co_await ScrollTo(std::trunc(currentScrollValue) + 1);
    if (counter < 1 || allFinished) break;
  }
}

// A flick carries it one digit beyond the nearest, if it is already past that.
Routine KeypadWheel::ScrollToClosestNumber() {
  const auto nearest = static_cast<float>(RoundToInt(currentScrollValue));
  // Dragging down raises the value. At 3.2 a last motion of -0.15 goes on to 4 and a slower one
  // returns to 3; at 2.8 a last motion of 0.15 goes back to 2.
  if (currentScrollValue > nearest) return ScrollTo(deltaDiff < -kFlick ? nearest + 1 : nearest);
  return ScrollTo(deltaDiff >= kFlick ? nearest - 1 : nearest);
}

// Unlike `Over`, it waits before each move, and settles in the frame of the last.
Routine KeypadWheel::ScrollTo(float target) {
  // Kept apart from currentScrollValue, which may wrap on the way: from 9 to 10 on ten digits the
  // value jumps below zero at the seam and ends at 0.
  const float start = currentScrollValue;
  for (float elapsed = 0; elapsed < kStepSeconds;) {
    elapsed += kDeltaTime;
    co_await NextFrame();
    SetScrollValue(Lerp(start, target, elapsed / kStepSeconds));
    SetNumbersPosition(/*changeIndex=*/true);
  }
  // currentIndex is already final here, and the anchor copies it before the win check can finish
  // the mini-game.
  animated_VA();
  CheckFinish();
}

// Ten digits keep the value from -0.5 to 9.5, so 10 becomes 0 and gives -10. The loops need at
// least one digit to end, which the index check at registration ensures.
float KeypadWheel::SetScrollValue(float value) {
  const auto count = static_cast<float>(numbers.Count());
  float shift = 0;
  while (value + shift > count - kHalfDigit) shift -= count;
  while (value + shift < -kHalfDigit) shift += count;
  currentScrollValue = value + shift;
  return shift;
}

void KeypadWheel::SetNumbersPosition(bool changeIndex) {
  const float rest = endPos->LocalPosition().y, spacing = rest - startPos->LocalPosition().y;
  const int nearest = LayOutStrip(numbers, currentScrollValue, *hidePos, [&](Node& digit, float offset) {
    digit.SetLocalPosition({0, rest + offset * spacing, 0});
  });
  if (changeIndex) currentIndex = nearest;
}

void KeypadWheel::CheckFinish() {
  // Sent for a wrong digit too, so turning away from the answer clears the step again.
  if (const auto minigame = CurrentMinigame()) minigame->SetStepDone(ID, ShowsAnswer());
  checkFinishEvent.Raise();
}

void KeypadWheel::SoundEffect() {
  if (const auto lock = KeypadInstances::Of(row).lock) lock->InvokeSoundEvent();
}

void KeypadWheel::animated_VA() {
  const auto anchor = KeypadInstances::Of(row).anchor;
  // The row is known to exist because RequireRow checks it at registration.
  if (anchor && FindRow(KeypadRows(), row)->refreshesAnchor) anchor->onSlotClickAction.Raise();
}

int LayOutStrip(const List<Ref<Node>>& digits, float value, const Node& hidePos,
                const std::function<void(Node& digit, float offset)>& place) {
  const int count = digits.Count(), rounded = RoundToInt(value);
  // In C++ -1 % 10 is -1, so the count is added before the second remainder to reach 9.
  const auto wrapped = [count](int index) { return (index % count + count) % count; };
  for (const Ref<Node>& digit : digits) digit->SetPosition(hidePos.Position());
  // All digits are parked first, then three are brought back. For 9.4 on ten digits these are 9, 8
  // and 0, with offsets 0.4, 1.4 and -0.6. On a strip of two, the other digit is placed twice and
  // keeps the later position.
  for (const int step : {0, -1, 1}) place(*digits[wrapped(rounded + step)], value - static_cast<float>(rounded + step));
  return wrapped(rounded);
}

}  // namespace locks
