// Entering a code on the boards `keypad` and `password`.
#include "locks/keypad/keypad_lock.h"
#include "locks/keypad/keypad_wheel.h"
#include "locks/password/password_lock.h"
#include "session.h"

namespace drive {
namespace {

using namespace locks;

// Enters a digit code into whichever lock is open. `enter-code` waits for either kind of lock
// component to appear, then turns wheels for a keypad or taps keys for a password lock. Both paths
// send their touches through the session's `tap` command.
constexpr double kLockWaitSeconds = 15;
constexpr double kWheelStepSeconds = 0.1;
constexpr int kDigits = 10;

void TurnWheels(Session& session, const List<Ref<KeypadWheel>>& wheels, const std::string& code) {
  // One digit per wheel: three digits for four wheels fail before the first tap. The check also
  // keeps `code[i]` in range below.
  if (wheels.size() != code.size()) Fail("the keypad has {} wheels", wheels.size());
  session.Wait(kWheelStepSeconds);
  for (int i = 0; i < wheels.Count(); ++i) {
    // The index is read again after each tap, and a wheel that already shows its digit gets none.
    // The digit '7' asks for index 7; a wheel still elsewhere after ten taps fails.
    for (int taps = 0; wheels[i]->currentIndex != code[i] - '0'; ++taps) {
      if (taps == kDigits) Fail("wheel {} does not turn to {}", i, code[i]);
      session.Run("tap " + wheels[i]->node().name);
      session.Wait(kWheelStepSeconds);
    }
  }
}

void PressKeys(Session& session, Ref<PasswordLock> lock, const std::string& code) {
  session.WaitUntil(kLockWaitSeconds, [&] { return Finding{lock->IsReady(), "the lock takes no press"}; });
  for (const char digit : code) session.Run(fmt::format("tap LockKey{}", digit));
  // A lock with no such key under its node gets the digits alone.
  if (lock->node().FindDescendant("LockConfirm")) session.Run("tap LockConfirm");
}

}  // namespace

COMMAND("enter-code", "DIGITS", "taps that code into the open keypad or password lock, and confirms it if need be") {
  const std::string code = args.Word();
  session.EnsureRunning();
  session.WaitUntil(kLockWaitSeconds, [] {
    return Finding{FindComponent<KeypadLock>() || FindComponent<PasswordLock>(), "no lock is open"};
  });
  if (const auto keypad = FindComponent<KeypadLock>()) return TurnWheels(session, keypad->numbers, code);
  PressKeys(session, FindComponent<PasswordLock>(), code);
}

}  // namespace drive
