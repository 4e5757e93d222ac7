#pragma once

#include "locks/password/numbers.h"
#include "locks/password/password_rows.h"
#include "minigames/core/puzzle.h"

namespace platform {
struct AnimationClip;
}

namespace locks {

/// Digit buttons that write into a row of displays. The entry is judged when the last display is written, or else at
/// the confirm button. A matching code is used up, and the lock is won when none is left.
class PasswordLock : public Puzzle {
 public:
  static void Describe(Type<PasswordLock>& type);
  PasswordLock() { canPlay = true; }
  void Pressed(Vec3 position, const Hit& hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  /// False while it restarts, holds a match or is won.
  bool IsReady() const { return canPlay && canClick; }
  void SetNumber(int position, int number);
  void WinCheck();
  /// Starts the entry over and, in most rows, the hint too.
  void ClearAll();
  void ClearAllButton();
  /// Shows an accepted entry for `restartDelay`, and then takes the next.
  void CorrectRestartNumbers();
  void BlockWrongAnimDuration();
  void FinishMinigame(bool includeEvents);

  std::string row;  // see password_rows.h

 protected:
  /// The index of a button is the digit it writes.
  virtual const List<Ref<Node>>& Buttons() const { return button; }
  virtual void DigitPressed(int digit);
  /// Fill-all mode goes on to the next display.
  virtual void AwaitNextDigit() { EndPress(); }
  void WriteDigit(int digit);
  void EndPress();

  bool fillAllNumbers = true;  // otherwise the confirm and clear buttons count
  bool canClick = true;
  KxEventSystem onWrong, onRestart;

 private:
  void Start() override;
  const PasswordRules& Rules() const;
  bool NeedsWrongAnim() const;
  bool CanBeEntered(int code) const;

  /// Raises that list of a side button, or `onClick` in its place where the row says so.
  void RaiseOrClick(const std::optional<KxEventSystem>& list);
  int GetButtonId(const Hit& hit) const;
  void ShowPressedLook(int digit);
  bool IsFull() const { return numberDisplayPosition >= numbers.Count(); }
  bool Matches(int code) const;
  void Accept();
  void Reject();
  void RestartNumbers();
  void ReadyAfterDelay(bool resetDisplays);
  void ConfirmButtonReleased();
  void ResetDisplays();
  void Clear(bool showHint);

  Ref<Node> confirmInput, clearInput;
  List<Ref<Node>> button, buttonsPressed;
  List<Numbers> numbers;
  int combination = 0;
  List<int> additionalCombinations;  // from the start on: every code that is still to be entered
  float restartDelay = 1;
  KxEventSystem onClick, onFinish;
  std::optional<KxEventSystem> onClear, onConfirm;  // `onClick` stands in for an absent one
  Shared<AnimationClip> wrongAnim;
  int numberDisplayPosition = 0;  // the next display to write
};

}  // namespace locks
