/*
 * Takes digit presses, compares the entry with the codes still open, and starts over or reports
 * the win. Pressed shuts the lock by clearing canClick and blocking input, then routes the hit to
 * confirm, clear or a digit. WinCheck ends in Accept or Reject once the entry is complete, and the
 * row's PasswordRules decide there how input, displays and canClick come back.
 * numberDisplayPosition ties the steps together: writing advances it, IsFull reads it and
 * ResetDisplays returns it to 0.
 */
#include "locks/password/password_lock.h"

#include "locks/password/password_anchor.h"
#include "locks/row_names.h"
#include "minigames/core/finish_if_active.h"
#include "platform/animation/animation_clip.h"
#include "room/input/input_manager.h"
#include "room/minigame/minigame_controller.h"
#include "room/minigame/minigame_object.h"
#include "room/zoom/zoom_zone_controller.h"
#include "toolkit/behaviours/tap_behaviours.h"

namespace locks {
namespace {

using enum PasswordRules::WrongEntry;
using enum PasswordRules::Reopening;
using enum PasswordRules::ClearHint;

constexpr float kPressedLookSeconds = 0.1f;
constexpr float kGlowSeconds = 0.2f;
constexpr int kMostButtons = 10;

/// What a code asks of a display, counted from the left. Displays past its end must be blank.
int GetCorrectNumber(int code, int display) {
  const std::string digits = std::to_string(code);
  // Code 407 asks 0 of display 1 and kBlank of display 3.
  return display < std::ssize(digits) ? digits[display] - '0' : Numbers::kBlank;
}

}  // namespace

REGISTER(PasswordLock) {
  type.Base<Puzzle>();
  FIELDS(row, fillAllNumbers, confirmInput, clearInput, button, numbers, buttonsPressed, combination);
  FIELDS(additionalCombinations, restartDelay, onClick, onRestart, onFinish, onClear, onConfirm, wrongAnim, onWrong);
  OPERATIONS(SetNumber, WinCheck, ClearAll, ClearAllButton, CorrectRestartNumbers, BlockWrongAnimDuration,
             FinishMinigame);

  RequireRow(type, PasswordRows());
  type.Require("a password needs a display, and has ten buttons at most", [](const PasswordLock& lock) {
    // A button writes its index, and a code digit is 9 at most, so an eleventh button could write
    // nothing that matches.
    return !lock.numbers.empty() && lock.Buttons().Count() <= kMostButtons;
  });
  type.Require("this row needs wrongAnim",
               [](const PasswordLock& lock) { return lock.wrongAnim || !lock.NeedsWrongAnim(); });
  type.Require("a code is not negative, cannot begin with 0 and has a digit for each display",
               [](const PasswordLock& lock) {
                 return lock.CanBeEntered(lock.combination) &&
                        lock.additionalCombinations.All([&](int code) { return lock.CanBeEntered(code); });
               });
  type.Require("buttons need distinct names, and each its entry in buttonsPressed", [](const PasswordLock& lock) {
    return !lock.Rules().hasPressedLooks ||
           (HaveDistinctNames(lock.button) && lock.buttonsPressed.Count() >= lock.button.Count());
  });
}

const PasswordRules& PasswordLock::Rules() const {
  const PasswordRow* found = FindRow(PasswordRows(), row);
  if (!found) Fault(fmt::format("no password lock is called \"{}\"", row));
  return found->rules;
}

bool PasswordLock::NeedsWrongAnim() const {
  return Rules().wrongEntry == BlocksAfterOnWrong || Rules().wrongEntry == BlocksBeforeOnWrong;
}

// Only the leading digits of a longer code are compared. With a confirm button a code may also be shorter, if the
// displays that it leaves start blank; without one the last display written ends the entry, so it never matches.
bool PasswordLock::CanBeEntered(int code) const {
  const auto length = std::ssize(std::to_string(code));
  // With three displays in fill-all mode, 42 is refused and 4207 passes, though entering 420 is
  // enough to match it.
  if (code < 0 || (fillAllNumbers && length < numbers.Count())) return false;
  for (auto i = length; i < numbers.Count(); ++i) {
    if (numbers[i].Shown() != Numbers::kBlank) return false;
  }
  return true;
}

void PasswordLock::Start() {
  // The main code joins the others, so that WinCheck has one list to search and to empty.
  additionalCombinations.Insert(0, combination);
  for (Numbers& display : numbers) display.startNumberId = display.currentNumber = display.Shown();
}

// Presses.

void PasswordLock::Pressed(Vec3 position, const Hit& hit) {
  Puzzle::Pressed(position, hit);
  if (!IsReady() || !hit) return;
  // EndPress gives both back at once. After a verdict they return apart: canClick with the restart
  // or a clear, input as the row's rules say.
  canClick = false;
  BlockInput();

  if (!fillAllNumbers) {
    if (IsHit(hit, confirmInput)) {
      RaiseOrClick(onConfirm);
      return WinCheck();
    }
    if (IsHit(hit, clearInput)) {
      RaiseOrClick(onClear);
      return ClearAllButton();
    }
    // A full entry has no display left to write, and SetNumber does not check its position.
    // Confirm and clear are tested first, so they still work then.
    if (IsFull()) return EndPress();
  }
  const int digit = GetButtonId(hit);
  if (Rules().hasPressedLooks) ShowPressedLook(digit);
  // A hit beside the buttons gives a negative index and has to end the press too, or the lock
  // would stay shut.
  digit < 0 ? EndPress() : DigitPressed(digit);
}

void PasswordLock::RaiseOrClick(const std::optional<KxEventSystem>& list) {
  if (list) {
    list->InvokeEvents();
  } else if (Rules().clickStandsIn) {
    onClick.InvokeEvents();
  }
}

int PasswordLock::GetButtonId(const Hit& hit) const {
  return Rules().hasPressedLooks ? IndexOfHitByName(Buttons(), hit) : IndexOfHit(Buttons(), hit);
}

void PasswordLock::ShowPressedLook(int digit) {
  if (digit >= 0) buttonsPressed[digit]->SetActive(true);
  StepAfter(kPressedLookSeconds, [this] {
    for (const Ref<Node>& look : buttonsPressed) look->SetActive(false);
  });
}

void PasswordLock::DigitPressed(int digit) {
  onClick.InvokeEvents();
  WriteDigit(digit);
  fillAllNumbers ? WinCheck() : EndPress();
}

// SetNumber gets the old position, and the step past it lets IsFull count the display as written.
void PasswordLock::WriteDigit(int digit) { SetNumber(numberDisplayPosition++, digit); }

void PasswordLock::EndPress() {
  canClick = true;
  UnblockInput();
}

void PasswordLock::SetNumber(int position, int number) {
  numbers[position].currentNumber = number;
  for (const auto& anchor : PasswordAnchor::DrivenBy(row)) anchor->SetNumber(position, number);
  numbers[position].Show(number);
}

// The verdict.

void PasswordLock::WinCheck() {
  if (fillAllNumbers && !IsFull()) return AwaitNextDigit();
  if (!additionalCombinations.empty()) {
    const int match = additionalCombinations.FindIndex([this](int code) { return Matches(code); });
    if (match < 0) return Reject();
    // With codes 12 and 34 open, entering 34 leaves 12, and a second 34 is rejected. A code listed
    // twice has to be entered twice.
    additionalCombinations.RemoveAt(match);
  }
  Accept();
}

bool PasswordLock::Matches(int code) const {
  for (int i = 0; i < numbers.Count(); ++i) {
    if (numbers[i].currentNumber != GetCorrectNumber(code, i)) return false;
  }
  return true;
}

void PasswordLock::Accept() {
  if (Rules().reopening != HoldsUntilCleared) CorrectRestartNumbers();
  // HoldsUntilCleared gets its one unblocking here, while canClick stays false until a clear calls
  // EndPress.
  if (Rules().reopening != Reopens) UnblockInput();
  // Raised for each matched code, not just the last, and after the unblocking, so that a block it
  // sets stays.
  onFinish.InvokeEvents();
  if (!additionalCombinations.empty()) return;
  // A restart still waiting may set canClick again, so canPlay is what keeps a won lock shut.
  canPlay = false;
  ReportWin();
}

void PasswordLock::Reject() {
  const PasswordRules::WrongEntry input = Rules().wrongEntry;
  // Whichever of the block and onWrong comes second has the last word on input.
  if (input == BlocksBeforeOnWrong) BlockWrongAnimDuration();
  onWrong.InvokeEvents();
  if (input == BlocksAfterOnWrong) BlockWrongAnimDuration();
  if (input == OpensInput) UnblockInput();
  RestartNumbers();
}

void PasswordLock::BlockWrongAnimDuration() { InputManager::instance->DisableInputsForAnimationTime(wrongAnim); }

void PasswordLock::FinishMinigame(bool includeEvents) { FinishIfActive(onFinish, includeEvents); }

void PasswordLock::MiniGameSkipped(const std::string& /*miniGameId*/) {
  if (!IsMiniGameActive()) return;
  FinishMinigame(/*includeEvents=*/true);
  if (Rules().skipClosesView) ZoomZoneController::instance->CloseLastZoomZone(true);
}

// Starting over.

void PasswordLock::RestartNumbers() {
  // Has to run before ResetDisplays, which sets the count of written displays to 0.
  for (int i = 0; i < numberDisplayPosition; ++i) numbers[i].onReset.InvokeEvents();
  onRestart.InvokeEvents();
  if (Rules().resetsAtOnce) ResetDisplays();
  // The negation gives one reset per restart, either before the wait or after it.
  ReadyAfterDelay(!Rules().resetsAtOnce);
}

void PasswordLock::CorrectRestartNumbers() {
  UnblockInput();
  for (int i = 0; i < numberDisplayPosition; ++i) numbers[i].onCorrect.InvokeEvents();
  ReadyAfterDelay(/*resetDisplays=*/true);
}

void PasswordLock::ReadyAfterDelay(bool resetDisplays) {
  StepAfter(restartDelay, [this, resetDisplays] {
    // With the default delay of 1 s the glow goes out after 1.2 s.
    if (Rules().releasesGlow) StepAfter(kGlowSeconds, [this] { ConfirmButtonReleased(); });
    if (resetDisplays) ResetDisplays();
    canClick = true;
  });
}

void PasswordLock::ConfirmButtonReleased() {
  if (!confirmInput) return;
  if (const auto glow = confirmInput->Get<KX_ButtonGlowController>()) glow->objectGlow->SetActive(false);
}

void PasswordLock::ResetDisplays() {
  numberDisplayPosition = 0;
  for (int i = 0; i < numbers.Count(); ++i) SetNumber(i, numbers[i].startNumberId);
}

void PasswordLock::ClearAll() { Clear(Rules().clearHint != NoHint); }

void PasswordLock::ClearAllButton() { Clear(Rules().clearHint == OnClearAllAndButton); }

void PasswordLock::Clear(bool showHint) {
  ResetDisplays();
  // ResetDisplays has just written the start digits to the anchors as well, so blanking them has
  // to come second.
  for (const auto& anchor : PasswordAnchor::DrivenBy(row)) anchor->ClearAll();
  const Ref<MinigameObject> minigame = MinigameController::instance->currentMinigame;
  if (showHint && minigame) minigame->ShowHint();
  EndPress();
}

}  // namespace locks
