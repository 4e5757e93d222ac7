/*
 * Judges taps against a fixed order, one at a time. A tap fires its events, locks out further taps
 * and, after the delay, is compared with its place in the order. A mistake spoils the round, and
 * the reset follows at once or after the last tap, depending on resetOnFirstWrong.
 */
#include "locations/early/location_24_03_tap_sequence.h"

namespace locations {

constexpr float kTapWinBlockSeconds = 2.2f;
constexpr float kResetBlockSeconds = 1.5f;

REGISTER(KxTapSequenceSimple_Location_24_03::Sequence) { FIELDS(sequenceObj, onTap, onReset); }

REGISTER(KxTapSequenceSimple_Location_24_03::Clickable) { FIELDS(obj, onTap); }

REGISTER(KxTapSequenceSimple_Location_24_03) {
  type.Base<Puzzle>();
  FIELDS(resetOnFirstWrong, winCheckDelay, sequence, clickables, onClick, onReset, onFinish, currentTap);
  OPERATIONS(FinishMinigame);
}

void KxTapSequenceSimple_Location_24_03::Pressed(Vec3 position, const Hit& hit) {
  Puzzle::Pressed(position, hit);
  if (!canTap || !canPlay || !hit) return;

  Log("<color=cyan> Pressed </color>{}", hit.node->name);
  // Entries already tapped are passed over, so one object can appear twice: in the order A, B, A,
  // its second tap finds entry 2.
  const int entry =
      sequence.FindIndex([&](const Sequence& step) { return IsHit(hit, step.sequenceObj) && !step.isActive; });
  const int distractor = IndexOfHit(clickables, hit, &Clickable::obj);
  Log("<color=cyan> Sequence index </color>{}", entry);
  if (entry < 0 && distractor < 0) return;

  onClick.InvokeEvents();
  BlockInput();
  canTap = false;
  ++currentTap;
  if (entry < 0) {
    clickables[distractor].onTap.InvokeEvents();
  } else {
    sequence[entry].onTap.InvokeEvents();
    sequence[entry].isActive = true;
  }
  StepAfter(winCheckDelay, [this, entry] { WinCheck(entry); });
}

void KxTapSequenceSimple_Location_24_03::FinishMinigame(bool includeEvents) {
  if (!IsMiniGameActive()) return;
  if (includeEvents) onFinish.InvokeEvents();
  FinishCurrentMiniGame();
}

void KxTapSequenceSimple_Location_24_03::WinCheck(int sequenceIndex) {
  // Both numbers count from 0, since currentTap starts at -1 and is raised before the check. A
  // distractor arrives as -1 and so cannot match.
  if (sequenceIndex != currentTap) canWin = false;
  UnblockInput();

  const bool isLastTap = currentTap >= sequence.Count() - 1;
  if (isLastTap && canWin) {
    BlockInputFor(kTapWinBlockSeconds);
    onFinish.InvokeEvents();
    ReportWin();
    return;
  }
  canTap = true;
  // With three steps and no early reset, tapping entries 0, 2, 1 fails at the second tap but
  // clears only when currentTap reaches 2.
  if (!canWin && (isLastTap || resetOnFirstWrong)) ResetAll();
}

void KxTapSequenceSimple_Location_24_03::ResetAll() {
  currentTap = -1;
  canWin = true;
  for (Sequence& step : sequence) {
    step.isActive = false;
    step.onReset.InvokeEvents();
  }
  BlockInputFor(kResetBlockSeconds);
  onReset.InvokeEvents();
}

}  // namespace locations
